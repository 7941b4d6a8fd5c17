/*
 * Builds slides that carry robots along a flow, and switches that reverse it. A switch sends out
 * DIRECTION_CHANGE, on which the listening slides run reverse, which sets the new direction in the
 * slide and in the map and plays the art back. robotJump moves nothing: it works out the target
 * cell, the velocity and the main axis of a sweep for its caller.
 */
#include "legacy/maps/platform/WaterSlide.h"

#include <array>
#include <utility>

#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/maps/Map.h"
#include "legacy/utils/PixelClip.h"
#include "platform/core/Error.h"
#include "platform/display/Clip.h"

namespace fuselo::legacy {

namespace {

constexpr int SWITCH_FRAME = 102;
constexpr int FIRST_SLIDE_FRAME = 60;

/// How a slide's art is turned and mirrored, and what a reversal makes of a curve.
struct Piece {
    int degrees;
    double scaleX;
    double scaleY;
    // NONE marks a straight piece, whose flow is turned round while its frame stays.
    Direction reversedFlow = Direction::NONE;
    int reversedFrame = 0;
};

// The entries stand for the frames 60 to 71 in order. Curves go in pairs: 64 reverses to UP as 66,
// and 66 to RIGHT as 64.
constexpr std::array<Piece, 12> PIECES{{
    {90, 1, 1},
    {-90, 1, 1},
    {0, 1, 1},
    {180, 1, 1},
    {-90, 1, 1, Direction::UP, 66},
    {0, -1, 1, Direction::LEFT, 67},
    {0, 1, -1, Direction::RIGHT, 64},
    {90, 1, 1, Direction::DOWN, 65},
    {-90, 1, -1, Direction::UP, 70},
    {0, 1, 1, Direction::RIGHT, 71},
    {180, 1, 1, Direction::LEFT, 68},
    {-90, -1, 1, Direction::DOWN, 69},
}};

const Piece& pieceOf(int frame) {
    const int index = frame - FIRST_SLIDE_FRAME;
    if (index < 0 || index >= std::ssize(PIECES)) {
        throw ArgumentError("no water slide has the frame " + std::to_string(frame));
    }
    return PIECES[index];
}

}  // namespace

void SlideSwitch::setMc() {
    showCatalogueFrame(SWITCH_FRAME);
}

void SlideSwitch::changeDirection() {
    dispatchEvent(DIRECTION_CHANGE);
    if (const auto bell = mc ? mc->childAs<Clip>(0) : nullptr) {
        bell->play();
    }
}

WaterSlide::WaterSlide(Game* game, Cell cell, std::vector<SlideSwitch*> switches,
                       Direction direction, int frame)
    : AbstractPlatForm(game, cell),
      switcherArr_(std::move(switches)),
      direction_(direction),
      mcNum_(frame) {}

void WaterSlide::init() {
    AbstractPlatForm::init();
    for (SlideSwitch* switcher : switcherArr_) {
        switcher->addEventListener(SlideSwitch::DIRECTION_CHANGE, {this, &WaterSlide::reverse});
    }
}

void WaterSlide::setMc() {
    // The lookup comes first, so a frame outside 60 to 71 throws before anything is shown.
    const Piece& piece = pieceOf(mcNum_);
    showCatalogueFrame(mcNum_);
    pixelClip_ =
        game->make<PixelClip>(container_, mc->getChildAt(0), "WaterSlide" + std::to_string(mcNum_),
                              PixelLayout{piece.degrees, piece.scaleX, piece.scaleY});
    mc->childAs<Clip>(0)->stop();
    mc->removeFromParent();
}

void WaterSlide::setDirection(Direction direction) {
    direction_ = direction;
    map->setNodeDirection(cell_, direction);
}

void WaterSlide::reverse() {
    const Piece& piece = pieceOf(mcNum_);
    if (piece.reversedFlow == Direction::NONE) {
        setDirection(getOpposite(direction_));
    } else {
        setDirection(piece.reversedFlow);
        // The new frame is kept for the next reversal; the art on show is not exchanged for it.
        mcNum_ = piece.reversedFrame;
    }
    if (pixelClip_) {
        pixelClip_->playBack();
    }
}

WaterSlide::Jump WaterSlide::robotJump(const AbstractRobot* robot) const {
    const Cell step = getStep(direction_);
    const Cell from = robot->view->cell();
    const Cell target = from + step * moveCount;

    // Across the flow it is drawn to the middle, a pixel a frame.
    const Point toMiddle = cornerOf(from) - robot->view->position();
    // One part of the step is 0, so the sum is the sign of the flow: LEFT at speed 5 gives -5. If
    // the middle lies at a greater y than the robot, the velocity is (-5, 1).
    const int along = (step.x + step.y) * speed;
    if (step.x != 0) {
        return {target, toPoint({along, signOf(toMiddle.y)}), Axis::X};
    }
    return {target, toPoint({signOf(toMiddle.x), along}), Axis::Y};
}

void WaterSlide::dispose() {
    // The switches are plain pointers used again here, so they must still exist when the slide is
    // disposed of.
    for (SlideSwitch* switcher : switcherArr_) {
        switcher->removeEventListenersOf(this);
    }
    if (pixelClip_) {
        std::exchange(pixelClip_, nullptr)->removeSelf();
    }
    AbstractPlatForm::dispose();
}

}  // namespace fuselo::legacy
