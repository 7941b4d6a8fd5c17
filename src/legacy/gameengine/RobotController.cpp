/*
 * Decides what a robot does by swapping handlers: `moveFunc` holds the current mover,
 * `bombHandler` and `bombHandler_up` answer the bomb key, and `stopMcSurrogate` runs while the
 * robot stands. A freeze parks the mover in `funcDelay` and puts an empty one in its place; keys
 * may replace the parked one, and `robotMoveStart` puts it back. Steps and pushes go through
 * `hitMove`, which holds the obstacles. The stage methods bring all this back to its state on
 * foot.
 */
#include "legacy/gameengine/RobotController.h"

#include "foundation/data/GameMode.h"
#include "foundation/robot/RobotModel.h"
#include "foundation/utils/Tool.h"
#include "legacy/bombs/Bomb.h"
#include "legacy/gameengine/AIPlayer.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/InteractiveController.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/items/weapons/AbstractWeapon.h"
#include "legacy/maps/Map.h"
#include "legacy/maps/platform/Rebound.h"
#include "platform/display/Clip.h"

namespace fuselo::legacy {
namespace {

/// How far a jump may go up and to the left, and how far down and to the right.
constexpr Cell FIRST_LANDING{1, 1};
constexpr Cell LAST_LANDING{15, 12};

// Checks only the edge that the jump heads for. To the left, x = 1 still passes and x = 0 ends the
// search. NONE fails at once, so a robot without a facing finds no landing.
bool isWithinJump(Cell cell, Direction direction) {
    switch (direction) {
        case Direction::UP:
            return cell.y >= FIRST_LANDING.y;
        case Direction::DOWN:
            return cell.y <= LAST_LANDING.y;
        case Direction::LEFT:
            return cell.x >= FIRST_LANDING.x;
        case Direction::RIGHT:
            return cell.x <= LAST_LANDING.x;
        default:
            return false;
    }
}

// Null for a robot whose player is not an `AIPlayer`; callers then skip the thinking part.
IAIControl* aiOf(const AbstractRobot& robot) {
    const auto* player = dynamic_cast<const AIPlayer*>(robot.player);
    return player ? player->fsmAIController : nullptr;
}

}  // namespace

RobotController::RobotController(AbstractRobot* robot, RobotView* view, RobotModel* model)
    : hitMove(view),
      stopMcSurrogate(this, &RobotController::normalStopHandle),
      robot_(robot),
      view_(view),
      model_(model) {
    hitMove.fixedHitArr = solidObstacles();
    initBombHandle();
    robot->moveFunc = moverOf(Direction::NONE);
    // Only soccer mode gives the release of the bomb key a handler here. Pressing it still lays a
    // bomb.
    if (robot->game->gameMode == GameMode::SOCCER_MODE) {
        bombHandler_up = {this, &RobotController::jump};
    }
}

Handler RobotController::moverOf(Direction direction) {
    switch (direction) {
        case Direction::LEFT:
            return {this, &RobotController::moveLeft};
        case Direction::RIGHT:
            return {this, &RobotController::moveRight};
        case Direction::UP:
            return {this, &RobotController::moveUp};
        case Direction::DOWN:
            return {this, &RobotController::moveDown};
        default:
            return {this, &RobotController::moveStop};
    }
}

void RobotController::walk(Direction direction) {
    // The cell ahead is tested, not the one the robot is in, and a step off the map changes
    // neither the model nor the position. The model is told first because its speed is read
    // afterwards; the sum of both components serves either axis.
    if (!Map::isOutOfScene(view_->cell() + getStep(direction))) {
        model_->move(direction);
        hitMove.move(direction, model_->speed.x + model_->speed.y);
    }
}

void RobotController::moveStop() {
    model_->moveStop();
    stopMcSurrogate();
}

void RobotController::leftAfoul(double speed, ObjectClass igornitem) {
    hitMove.leftAfoul(speed, igornitem);
}

void RobotController::rightAfoul(double speed, ObjectClass igornitem) {
    hitMove.rightAfoul(speed, igornitem);
}

void RobotController::upAfoul(double speed, ObjectClass igornitem) {
    hitMove.upAfoul(speed, igornitem);
}

void RobotController::downAfoul(double speed, ObjectClass igornitem) {
    hitMove.downAfoul(speed, igornitem);
}

void RobotController::addBomb() {
    const Cell cell = view_->cell();
    if (!disposed_ && model_->bombNum < model_->allowBomb && view_->map->isEmpty(cell)) {
        model_->bombArr.push_back(robot_->game->make<Bomb>(robot_->game, robot_, cell));
        ++model_->bombNum;
    }
}

// Shortens the list only. `bombNum`, which `addBomb` compares with the limit, stays as it is.
void RobotController::deleteBomb(Object* bomb) {
    Tool::safeRemove(model_->bombArr, bomb);
}

void RobotController::initWeapon() {
    if (disposed_) {
        return;
    }
    // The base weapon comes last so that whatever it sets is not overwritten by the reset. Without
    // a base weapon, the bomb key is left laying bombs.
    view_->clearWeapon();
    initBombHandle();
    if (AbstractWeapon* weapon = robot_->baseWeapon()) {
        weapon->changeStage(robot_);
    }
}

void RobotController::initBombHandle() {
    bombHandler = {this, &RobotController::addBomb};
}

void RobotController::normalStopHandle() {
    view_->normalStop();
}

void RobotController::resetStage() {
    if (disposed_) {
        return;
    }
    // The ride must be cleared before the clip is rebuilt, because the ride is part of the clip's
    // name; the other way round would show the robot still riding.
    model_->vehicle.clear();
    view_->resetRobotMc();
    stopMcSurrogate = {this, &RobotController::normalStopHandle};
    hitMove.deleHitHandleArr();
    hitMove.fixedHitArr = solidObstacles();
    robot_->moveFunc = moverOf(Direction::NONE);
    model_->velocity = model_->robotVelocity;
}

void RobotController::initStage() {
    if (disposed_) {
        return;
    }
    // Whatever froze the robot goes with its old chains.
    frozen_ = false;
    resetStage();
    robot_->initEngine();
}

void RobotController::initReliveStage() {
    initStage();
    // `initStage` has just refilled the list, so the rebounds can only be taken out now. A later
    // `resetStage` assigns the full list again.
    std::erase_if(hitMove.fixedHitArr,
                  [](const Obstacle& entry) { return entry.objectClass == isA<RectRebound>; });
}

void RobotController::holdStill() {
    model_->movArr.clear();
    // One exchange parks the running mover and puts `nullFuc` in its place. The held directions go
    // too, since their releases may not be heard during a freeze.
    funcDelay = std::exchange(robot_->moveFunc, {this, &RobotController::nullFuc});
}

void RobotController::robotMoveStop(bool removeWeapon) {
    if (disposed_) {
        return;
    }
    holdStill();
    frozen_ = true;
    view_->robotMoveStop(removeWeapon);
    // Direction keys can now change only `funcDelay`, so the robot stays put while the player's
    // last wish is still recorded.
    robot_->interactiveController->stopMoveListener();
    if (IAIControl* ai = aiOf(*robot_)) {
        ai->stop();
    }
}

void RobotController::robotMoveStart() {
    if (disposed_) {
        return;
    }
    // Comparing handlers tells which way the remembered move goes. With `moveLeft` parked, the
    // clip is rebuilt facing left before the walk begins; with `moveStop` parked, it is rebuilt in
    // the present facing.
    for (const Direction direction : FOUR_DIRECTIONS) {
        if (funcDelay == moverOf(direction)) {
            view_->setRobotMc(model_->robotID, direction);
        }
    }
    if (funcDelay == moverOf(Direction::NONE)) {
        view_->resetRobotMc();
    }
    // An empty `funcDelay` would leave the robot without a mover, so standing replaces it.
    robot_->moveFunc = funcDelay ? funcDelay : moverOf(Direction::NONE);
    frozen_ = false;
    robot_->interactiveController->startMoveListener();
    if (IAIControl* ai = aiOf(*robot_)) {
        ai->start();
    }
}

void RobotController::robotBombStop() {
    robot_->interactiveController->stopBombHandler();
}

void RobotController::robotBombStart() {
    robot_->interactiveController->startBombHandler();
}

void RobotController::robotPause() {
    view_->robotPause();
    // A frozen robot has already parked its mover. Holding still again would overwrite it with
    // `nullFuc` and lose the move to take up.
    if (!frozen_) {
        holdStill();
        robot_->robotStop();
    }
    // A bomb key that is held now counts as released.
    bombHandler_up();
}

void RobotController::robotResume() {
    view_->robotResume(frozen_);
    robot_->robotStart();
}

void RobotController::robotFrozen() {
    view_->robotPause();
    holdStill();
    robot_->robotFrozen();
}

void RobotController::jump() {
    if (robot_->isJump || disposed_) {
        return;
    }
    const Direction facing = model_->robotDirect;
    const Cell step = getStep(facing);
    const Map& map = *view_->map;
    int cells = 1;
    // Finds the first cell ahead without a bomb or rebound. If that is the very next cell, there
    // is nothing to hop over and the robot stays. If the next two are blocked and the third is
    // free, `cells` is 3, and a jump to the left passes -3. Reaching the edge first means no jump.
    for (Cell cell = view_->cell() + step; isWithinJump(cell, facing); cell = cell + step) {
        if (map.getBomb(cell).empty() && !map.isRebound(cell)) {
            if (cells > 1) {
                robot_->jump(cell, cells * (step.x + step.y), 0, step.y == 0 ? 0 : -1);
            }
            return;
        }
        ++cells;
    }
}

void RobotController::robot_turnHandler(Event& event) {
    if (robot_->isJump) {
        return;
    }
    const Direction direction = directionNamed(event.type);
    // The clip is rebuilt only for a new facing. For the same one it is just played again, since
    // standing may have stopped it.
    if (direction != model_->robotDirect) {
        view_->robotTurn(direction);
    }
    if (view_->mc) {
        view_->mc->play();
    }
}

void RobotController::dispose() {
    disposed_ = true;
    // Emptying the handlers also covers the paths that do not test `disposed_`, such as `moveStop`
    // and the bomb key.
    stopMcSurrogate = bombHandler = bombHandler_up = funcDelay = nullptr;
    hitMove.dispose();
}

}  // namespace fuselo::legacy
