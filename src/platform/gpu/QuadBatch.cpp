/*
 * Records a batch in the draw list as a GPU step that notes how many items come before it.
 */
#include "platform/gpu/QuadBatch.h"

#include "platform/paint/DrawList.h"

namespace fuselo {

void QuadBatch::drawContent(DrawList& list, const DrawState& state) const {
    if (texture && !quads.empty()) {
        list.gpuSteps.push_back(
            {DrawList::GpuStep::Kind::Quads, list.items.size(), state, nullptr, this});
    }
}

}  // namespace fuselo
