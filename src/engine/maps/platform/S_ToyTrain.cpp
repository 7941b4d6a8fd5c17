/*
 * Moves a train along the rails and marks the danger ahead of it. init() leaves the start to a
 * next-frame call of initialise(), which hooks trainEngine(); that hits what is on the cell, moves
 * the train by one step, then looks for a new cell or finishes a turn. xN_ and yN_ hold the cell
 * last taken up, while xN() and yN() follow the pixels, and checkGrid() acts when the two differ.
 * On a curve direction_ changes at once, but step_ keeps the old way until the turn ends.
 */
#include "engine/maps/platform/S_ToyTrain.h"

#include "engine/bombs/CellDamage.h"
#include "engine/commands/S_RobotStunCommand.h"
#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/S_FuseloArmatureFactory.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/maps/platform/S_RailWayPlatform.h"
#include "engine/match/MatchScreens.h"
#include "engine/match/S_GameController.h"
#include "foundation/tool/ReelProxy.h"
#include "foundation/tool/SpriteProxy.h"
#include "foundation/utils/NextFrame.h"

namespace fuselo {

namespace {

constexpr Point PICTURE_OFFSET{2, 0};

/// The share of the picture's lag that is left after a frame.
constexpr double LAG_DECAY = 0.85;

struct Facing {
    Direction direction;
    std::string_view smoke;
    double trainX;
    double smokeX;
    double scaleX;
};

constexpr Facing FACINGS[] = {
    {Direction::UP, "trainsmoke_2", 0, -4, 1},
    {Direction::LEFT, "trainsmoke_1", 13, 0, -1},
    {Direction::DOWN, "trainsmoke_2", 0, -4, 1},
    {Direction::RIGHT, "trainsmoke_1", -6, 8, 1},
};

}  // namespace

S_ToyTrain::S_ToyTrain(S_GameController* game, Cell cell, Direction direction)
    : S_AbstractPlatform(game, cell),
      direction_(direction),
      step_(getStep(direction)),
      danger_(map) {}

void S_ToyTrain::init() {
    S_AbstractPlatform::init();
    game->make<S_RailWayPlatform>(
        game, gridCell(),
        step_.x == 0 ? S_RailWayDirection::VERTICLE : S_RailWayDirection::HORISON);
    // The rails ahead of it may not have been laid yet.
    NextFrame::callNextFrame({this, &S_ToyTrain::initialise});
}

int S_ToyTrain::xN() const {
    return gridIndex(xPos_);
}

int S_ToyTrain::yN() const {
    return gridIndex(yPos_);
}

void S_ToyTrain::setDisplay() {
    for (const Facing& facing : FACINGS) {
        const Look look{makeClip(facing.smoke),
                        makeClip("train" + S_FuseloArmatureFactory::getPathTail(facing.direction))};
        look.smoke->setX(facing.smokeX);
        look.smoke->setScaleX(facing.scaleX);
        look.train->setX(facing.trainX);
        look.train->setScaleX(facing.scaleX);
        looks_[facing.direction] = look;
    }
    game->view->floorContainer()->addChild(container_);
    showLook();
    place(cornerOf(gridCell()));
    preloadClip("stun_animation");
}

void S_ToyTrain::hideLook() {
    // direction_ may already have changed since the clips were shown, so the looks of all
    // directions are taken off the juggler.
    for (const auto& [direction, look] : looks_) {
        matchJuggler().remove(look.smoke);
        matchJuggler().remove(look.train);
    }
    container_->removeChildren();
}

void S_ToyTrain::showLook() {
    hideLook();
    const Look& look = looks_.at(direction_);
    for (const auto& clip : {look.smoke, look.train}) {
        container_->addChild(clip);
        matchJuggler().add(clip);
    }
}

void S_ToyTrain::place(Point position) {
    xPos_ = position.x;
    yPos_ = position.y;
    container_->setPosition(position + PICTURE_OFFSET + lag_);
}

void S_ToyTrain::initialise() {
    setDangerous();
    game->gameEngine->addEngineHandler({this, &S_ToyTrain::trainEngine});
}

void S_ToyTrain::trainEngine() {
    trainHit();
    lag_ = lag_ * LAG_DECAY;
    place(position() + toPoint(step_));
    if (phase_ == Phase::Turning) {
        checkForRotate();
    } else {
        checkGrid();
    }
    if (++soundCount_ >= SOUND_EVERY_FRAMES) {
        soundCount_ = 0;
        playSound("sound_train");
    }
}

void S_ToyTrain::trainHit() {
    for (S_AbstractRobot* robot : map->getRobot(gridCell())) {
        // This runs on each engine call, so a robot in another state is passed over rather than
        // stunned anew.
        if (robot->model->state == RobotState::NORMAL) {
            playSound("sound_stun");
            game->make<S_RobotStunCommand>(robot);
        }
    }
    setOffBombs(*map, gridCell());
}

void S_ToyTrain::checkGrid() {
    if (cell() == gridCell()) {
        return;
    }
    xN_ = xN();
    yN_ = yN();
    if (phase_ == Phase::Running) {
        // The marks must be set before platformDetect() changes direction_, because the curve is
        // asked for its turn by the direction of entering.
        setDangerous();
    }
    phase_ = Phase::Running;
    platformDetect();
}

void S_ToyTrain::platformDetect() {
    const S_RailWayPlatform* rail = railOn(gridCell());
    if (!rail) {
        game->gameEngine->removeEngine({this, &S_ToyTrain::trainEngine});
    } else if (rail->isCurve()) {
        // A curve that does not take the train in leaves direction_ as it was, but the train still
        // goes through the turning phase and then rolls on straight.
        if (const Direction leaving = rail->turn(direction_); leaving != Direction::NONE) {
            direction_ = leaving;
        }
        phase_ = Phase::Turning;
        turnCount_ = 0;
    }
}

void S_ToyTrain::checkForRotate() {
    if (++turnCount_ < TURN_FRAMES) {
        return;
    }
    const Point corner = cornerOf(cell());
    // Adding what the snap takes away keeps the picture where it is. Entering cell 4 leftwards,
    // the train is at x 149, and four frames later at 145; the snap to 120 adds 25 to the lag.
    lag_ = lag_ + position() - corner;
    place(corner);
    phase_ = Phase::LeavingCurve;
    step_ = getStep(direction_);
    showLook();
}

S_RailWayPlatform* S_ToyTrain::railOn(Cell cell) const {
    return dynamic_cast<S_RailWayPlatform*>(map->getIgnorePlatform(cell));
}

void S_ToyTrain::setDangerous() {
    danger_.clear();
    Cell cell = gridCell();
    Cell step = step_;
    danger_.mark(cell, S_Map::BURNING_COST);
    // Heading right from (3, 5) to a curve at (5, 5) that leads down, this marks (3, 5), (4, 5),
    // (5, 5) and (5, 6). It stops early where the rails end.
    for (int count = 0; count < DANGER_CELLS && railOn(cell); ++count) {
        if (const Direction leaving = railOn(cell)->turn(direction_); leaving != Direction::NONE) {
            step = getStep(leaving);
        }
        danger_.mark(cell, DANGER_COST);
        cell = cell + step;
    }
}

void S_ToyTrain::dispose() {
    // Disposal may come before initialise() has run, so the pending call is cancelled as well as
    // the engine handler.
    NextFrame::removeFromNextFrame({this, &S_ToyTrain::initialise});
    game->gameEngine->removeEngine({this, &S_ToyTrain::trainEngine});
    hideLook();
    container_->removeFromParent();
}

}  // namespace fuselo
