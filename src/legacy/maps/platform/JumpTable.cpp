/*
 * Draws a floor arrow for a direction. The catalogue clip serves only as the source for a pixel
 * clip, which takes its place on screen and is removed on disposal.
 */
#include "legacy/maps/platform/JumpTable.h"

#include <map>
#include <utility>

#include "legacy/gameengine/Game.h"
#include "legacy/utils/PixelClip.h"
#include "platform/display/Clip.h"

namespace fuselo::legacy {

JumpTable::JumpTable(Game* game, Cell cell, Direction direction)
    : AbstractPlatForm(game, cell), direction(direction) {}

void JumpTable::setMc() {
    struct Look {
        int frame;
        int degrees;
    };
    // The angles run clockwise from right: down is 90, left 180 and up 270. A direction not listed
    // here makes at() throw.
    static const std::map<Direction, Look> LOOKS{{Direction::LEFT, {36, 180}},
                                                 {Direction::UP, {37, 270}},
                                                 {Direction::RIGHT, {38, 0}},
                                                 {Direction::DOWN, {39, 90}}};
    const Look look = LOOKS.at(direction);
    showCatalogueFrame(look.frame);
    pixelClip_ = game->make<PixelClip>(container_, mc->childAs<Container>(0)->getChildAt(0),
                                       "JumpTable" + std::to_string(look.frame),
                                       PixelLayout{.rotationDegrees = look.degrees});
    // Taken off only after its child has been handed to the pixel clip.
    mc->removeFromParent();
}

void JumpTable::dispose() {
    if (pixelClip_) {
        // Clears the field first, so a second disposal does not remove the pixel clip again.
        std::exchange(pixelClip_, nullptr)->removeSelf();
    }
    AbstractPlatForm::dispose();
}

}  // namespace fuselo::legacy
