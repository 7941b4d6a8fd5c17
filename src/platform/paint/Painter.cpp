#include "platform/paint/Painter.h"

#include "platform/display/Stage.h"
#include "platform/gpu/GpuView.h"

namespace fuselo {

bool Painter::paint(int width, int height, double factor) {
    std::swap(scene_, previous_);
    scene_.width = width;
    scene_.height = height;
    scene_.placements.clear();

    const Rect picture{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const Matrix toPixels = Matrix::scaling(factor, factor);
    list_.clear();
    if (const GpuView* view = GpuView::current()) {
        scene_.gpuMatrix = view->viewportMatrix().then(toPixels);
        view->draw(list_, {scene_.gpuMatrix, {}, toPixels.apply(view->viewport())});
    }
    theStage().draw(list_, {toPixels});

    cache_.beginFrame(theStage().quality(), picture);
    scene_.gpuSteps = list_.gpuSteps;
    auto step = scene_.gpuSteps.begin();
    for (std::size_t index = 0; index <= list_.items.size(); ++index) {
        for (; step != scene_.gpuSteps.end() && step->position == index; ++step) {
            step->position = scene_.placements.size();
        }
        if (auto placement =
                index < list_.items.size() ? cache_.place(list_.items[index]) : std::nullopt) {
            scene_.placements.push_back(std::move(*placement));
        }
    }

    const bool fresh =
        std::exchange(stale_, false) || previous_.width != width || previous_.height != height;
    return render(scene_, fresh ? nullptr : &previous_);
}

void Painter::prepare(const Bitmap& bitmap, double scale) {
    if (theStage().quality() == Quality::High) {
        cache_.prepare(*bitmap.graphic(), scale / bitmap.scale());
    }
}

}  // namespace fuselo
