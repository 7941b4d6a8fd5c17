/*
 * Plays an image list by swapping its bitmaps into one picture inside a holder. At a frame event
 * `advance` counts down, or picks the next image and invalidates the stage, and `render` then
 * hands that image to the picture. Both listeners are bound to `this`, and `removeSelf` takes them
 * off along with the holder.
 */
#include "legacy/utils/PixelClip.h"

#include "engine/gameEngine/GridGeometry.h"
#include "foundation/GameConfig.h"
#include "platform/display/Picture.h"
#include "platform/display/Stage.h"

namespace fuselo::legacy {
namespace {

// Calls of `advance` that pass between two images: with 3, images are picked at calls 1, 5 and 9.
constexpr int FRAMES_BETWEEN_IMAGES = 3;

}  // namespace

PixelClip::PixelClip(AnyDisplay container, AnyDisplay source, std::string_view name,
                     const PixelLayout& layout)
    : images_(PixelList::instance().checkOut(name, source, layout.matrix, layout.extraWidth,
                                             layout.extraHeight)),
      holder_(create<Container>()),
      picture_(create<Picture>()) {
    // Puts the holder's origin, about which it turns and scales, half a cell into the picture.
    picture_->setPosition(-HALF_CELL, -HALF_CELL);
    holder_->addChild(picture_);
    holder_->setMouseEnabled(false);
    holder_->setMouseChildren(false);
    // Half of the extra size goes to each side: an `extraWidth` of 10 moves the holder 5 to the
    // left. Truncating keeps it on whole pixels.
    holder_->setPosition(std::trunc(HALF_CELL - layout.extraWidth / 2.0) + layout.xOffset,
                         std::trunc(HALF_CELL - layout.extraHeight / 2.0) + layout.yOffset);
    holder_->setRotation(toRadians(layout.rotationDegrees));
    holder_->setScaleX(layout.scaleX);
    holder_->setScaleY(layout.scaleY);
    dynamic_cast<Container&>(*container.object).addChild(holder_);

    // An empty list gets no listeners, as `advance` would divide by its size of 0.
    if (!images_.empty()) {
        holder_->addEventListener(Event::ENTER_FRAME, {this, &PixelClip::advance});
        holder_->addEventListener(Event::RENDER, {this, &PixelClip::render});
    }
}

void PixelClip::advance() {
    if (framesToWait_ > 0) {
        --framesToWait_;
        return;
    }
    const int count = static_cast<int>(images_.size());
    waitingImage_ = images_[index_];
    // Adding `count` keeps the sum from going below 0 when playing backwards: with 5 images, index
    // 0 goes to (0 - 1 + 5) % 5 = 4.
    index_ = (index_ + step_ + count) % count;
    framesToWait_ = FRAMES_BETWEEN_IMAGES;
    theStage().invalidate();
}

void PixelClip::render() {
    if (waitingImage_) {
        picture_->setBitmap(std::exchange(waitingImage_, nullptr));
    }
}

void PixelClip::removeSelf() {
    holder_->removeAllEventListeners();
    holder_->removeFromParent();
}

}  // namespace fuselo::legacy
