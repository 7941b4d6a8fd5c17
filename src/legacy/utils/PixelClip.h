#pragma once

#include "legacy/utils/PixelList.h"

namespace fuselo {
class Picture;
}

namespace fuselo::legacy {

/// How a `PixelClip` is drawn and placed. It turns and scales about the middle of its cell.
struct PixelLayout {
    int rotationDegrees = 0;
    double scaleX = 1;
    double scaleY = 1;

    /// From the source's own space to its images.
    Matrix matrix{};
    int extraWidth = 0;
    int extraHeight = 0;
    int xOffset = 0;
    int yOffset = 0;
};

/// Loops the cached images of an animation in a container, each for four frames. It follows the
/// stage's frames, so it plays on in a paused match.
class PixelClip : public Object {
public:
    PixelClip(AnyDisplay container, AnyDisplay source, std::string_view name,
              const PixelLayout& layout = {});

    void removeSelf();

    /// Reverses the order of the images.
    void playBack() { step_ = -step_; }

private:
    void advance();
    void render();

    PixelList::Images images_;
    Ref<Container> holder_;
    Ref<Picture> picture_;
    Ref<Bitmap> waitingImage_;
    int index_ = 0;
    int step_ = 1;
    int framesToWait_ = 0;
};

}  // namespace fuselo::legacy
