/*
 * Draws the frames of a source into bitmaps at the first request for a name and stores the list,
 * which later requests get back without any drawing.
 */
#include "legacy/utils/PixelList.h"

#include "foundation/GameConfig.h"
#include "platform/core/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"

namespace fuselo::legacy {
namespace {

constexpr int FRAMES_PER_IMAGE = 3;

}  // namespace

PixelList& PixelList::instance() {
    return perRun<PixelList>();
}

PixelList::Images PixelList::checkOut(std::string_view name, AnyDisplay source,
                                      const Matrix& matrix, int extraWidth, int extraHeight) {
    if (const auto cached = allList_.find(name); cached != allList_.end()) {
        return cached->second;
    }
    if (!dynamic_cast<Container*>(source.object)) {
        // This empty list is not stored, so a later call with the same name and a proper container
        // still fills the cache.
        return {};
    }
    auto* clip = dynamic_cast<Clip*>(source.object);
    Images images;
    // Clip frames count from 1, so a clip of 10 frames is drawn at 1, 4, 7 and 10. A container
    // that is no clip gives one image.
    for (int frame = 1; frame <= (clip ? clip->totalFrames() : 1); frame += FRAMES_PER_IMAGE) {
        if (clip) {
            clip->gotoAndStop(frame);
        }
        images.push_back(create<Bitmap>(GameConfig::GRID_SIZE + extraWidth,
                                        GameConfig::GRID_SIZE + extraHeight));
        images.back()->draw(source, matrix);
    }
    allList_.emplace(name, images);
    return images;
}

}  // namespace fuselo::legacy
