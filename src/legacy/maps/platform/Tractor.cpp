/*
 * Drives a car along a chain of rail codes with two handlers on the game engine. move shifts the
 * position by a pixel a frame, straight on or diagonally across a bend. carEngine notices when
 * that has brought the car into another cell, steps railPos_ on, and on its next run starts the
 * turn that the new piece asks for. It also updates the map's record of the car, sets off bombs
 * and pushes robots.
 */
#include "legacy/maps/platform/Tractor.h"

#include <map>
#include <utility>

#include "foundation/devkit/Attach.h"
#include "foundation/robot/RobotModel.h"
#include "foundation/utils/Tool.h"
#include "legacy/bombs/Hits.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/GameEngine.h"
#include "legacy/gameengine/RobotController.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/maps/Map.h"
#include "legacy/maps/platform/Rail.h"
#include "platform/core/Error.h"

namespace fuselo::legacy {

namespace {

constexpr double PIXELS_PER_FRAME = 1;

int frameOf(Direction heading) {
    static const std::map<Direction, int> FRAMES{
        {Direction::RIGHT, 1}, {Direction::UP, 2}, {Direction::DOWN, 7}, {Direction::LEFT, 8}};
    return FRAMES.at(heading);
}

}  // namespace

void Tractor::init() {
    for (const Weak<Rail>& rail : Rail::railArr()) {
        // An entry whose rail is gone is skipped; the first living one gives the start position,
        // from which current_ is then taken.
        if (rail) {
            if (pathArr_.empty()) {
                setPosition(rail->position());
            }
            pathArr_.push_back(rail->railNum);
        }
    }
    if (pathArr_.empty()) {
        throw ArgumentError("the tram car's track has no rails");
    }
    game->addhitArr(this);
    currentRailPos_ = pathArr_.front();
    current_ = cell();
    game->getDisArr(current_.y)->addChild(container_);
    mc = Attach::getReel("tramcar");
    mc->stop();
    container_->addChild(mc);
    game->gameEngine->addMovHandler({this, &Tractor::move});
    game->gameEngine->addEngineHandler({this, &Tractor::carEngine});
}

void Tractor::carEngine() {
    // The index is wrapped here and not where it grows: on a track of 10 pieces, 9 becomes 10 and
    // then 0 on the next run.
    railPos_ %= pathArr_.size();
    // A turn begins when the code changes, so neighbouring pieces with equal codes start one turn
    // between them, and the first piece starts none at the outset.
    if (pathArr_[railPos_] != currentRailPos_) {
        currentRailPos_ = pathArr_[railPos_];
        beginTurn(currentRailPos_);
    }
    if (cell() != current_) {
        const Cell left = std::exchange(current_, cell());
        ++railPos_;
        map->setTramcar(current_, this);
        map->deleTramcar(left);
        if (current_.y != left.y) {
            game->getDisArr(current_.y)->addChild(container_);
        }
    }
    if (!map->getBox(current_)) {
        setOffBombs(*map, current_);
    }
    const Cell ahead =
        aspect.y == 0 ? Cell{aspect.x > 0 ? 1 : -1, 0} : Cell{0, aspect.y > 0 ? 1 : -1};
    pushRobots(current_ + ahead);
    pushRobots(current_);
}

void Tractor::beginTurn(int code) {
    static const std::map<int, Turn> TURNS{
        {4, {6, {1, 1}, Direction::DOWN}},   {12, {6, {1, 1}, Direction::RIGHT}},
        {5, {5, {-1, 1}, Direction::LEFT}},  {10, {5, {-1, 1}, Direction::DOWN}},
        {6, {4, {-1, -1}, Direction::UP}},   {9, {4, {-1, -1}, Direction::LEFT}},
        {3, {3, {1, -1}, Direction::RIGHT}}, {11, {3, {1, -1}, Direction::UP}}};
    if (const auto found = TURNS.find(code); found != TURNS.end()) {
        turn_ = found->second;
        // Code 4 leaves by DOWN, so the end lies HALF_CELL below the point that cornerOf gives,
        // and the car gets there on the (1, 1) diagonal.
        turnEnd_ = cornerOf(cell()) + toPoint(getStep(turn_->then)) * HALF_CELL;
    }
}

void Tractor::pushRobots(Cell cell) {
    for (AbstractRobot* robot : map->getRobot(cell)) {
        if (robot->model->state == RobotState::DEAD ||
            !Tool::cutTest(robot->view->rect(), rect())) {
            continue;
        }
        // Before its first move the car has no heading, and both of these hold.
        HitMove& mover = robot->controller->hitMove;
        // move leaves aspect alone during a turn, so robots are pushed in the direction the car
        // had on entering the bend.
        if (aspect.x == 0) {
            mover.move(aspect.y > 0 ? Direction::DOWN : Direction::UP, aspect.y > 0 ? 1 : -1);
        }
        if (aspect.y == 0) {
            mover.move(aspect.x > 0 ? Direction::RIGHT : Direction::LEFT, aspect.x > 0 ? 1 : -1);
        }
    }
}

void Tractor::move() {
    if (!turn_) {
        mc->gotoAndStop(frameOf(heading_));
        aspect = toPoint(getStep(heading_)) * PIXELS_PER_FRAME;
        setPosition(position() + aspect);
        return;
    }
    mc->gotoAndStop(turn_->frame);
    const Point wayLeft = turnEnd_ - position();
    // Fractional steps need not land on the end exactly, so the last pixel is a snap, which keeps
    // errors from adding up over the turns.
    if (std::abs(wayLeft.x) <= 1 || std::abs(wayLeft.y) <= 1) {
        setPosition(turnEnd_);
        heading_ = turn_->then;
        turn_.reset();
    } else {
        // This gives about 0.71 pixels an axis, or 1 pixel along the diagonal, the same pace as on
        // the straight.
        setPosition(position() +
                    toPoint(turn_->diagonal) * (PIXELS_PER_FRAME / std::numbers::sqrt2));
    }
}

void Tractor::dispose() {
    if (game->gameEngine) {
        game->gameEngine->removeMoveHandler({this, &Tractor::move});
        game->gameEngine->removeEngine({this, &Tractor::carEngine});
    }
    // The map's entry is removed just if it is still this car's.
    if (map->getTramcar(current_) == this) {
        map->deleTramcar(current_);
    }
    Tool::safeRemove(game->hitArr, this);
    AbstractObject::dispose();
}

}  // namespace fuselo::legacy
