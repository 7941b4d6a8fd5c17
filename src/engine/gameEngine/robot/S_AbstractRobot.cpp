/*
 * Ties a robot's model, view, controller, input and command chains together and takes them through
 * birth, death, revival and disposal. The constructor fills the model, and init must run before
 * the other parts are used. While registered with the game engine, the robot gets a step that runs
 * AI functions, updates its cell on the map and executes both chains. Killing unregisters it but
 * keeps its parts, so that relive can reset and register them again, while dispose ends them for
 * good.
 */
#include "engine/gameEngine/robot/S_AbstractRobot.h"

#include <utility>

#include "engine/commands/S_GetItemCommand.h"
#include "engine/commands/S_ImmortalCommand.h"
#include "engine/commands/S_RobotDeadCommand.h"
#include "engine/commands/S_RobotStunCommand.h"
#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/GridGeometry.h"
#include "engine/gameEngine/S_AbstractPlayer.h"
#include "engine/gameEngine/robot/IRobotControl.h"
#include "engine/gameEngine/robot/S_AIInteractiveController.h"
#include "engine/gameEngine/robot/S_RobotController.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/items/weapons/S_AbstractWeapon.h"
#include "engine/maps/S_Map.h"
#include "engine/match/S_GameController.h"
#include "foundation/data/RobotAction.h"
#include "foundation/robot/CommandChain.h"
#include "foundation/robot/RegionDivide.h"
#include "foundation/utils/Tool.h"

namespace fuselo {

namespace {

constexpr double ARRIVAL_MARGIN = 5;

/// The column or row of the point just inside the trailing edge; of the centre for no travel.
int arrivalIndex(double corner, int step) {
    // Travel with step 1 tests corner + 5, step -1 tests corner + 2 * HALF_CELL - 5, and step 0
    // tests the centre. A robot going right whose corner is 4 pixels short of a cell is thus
    // tested 1 pixel inside it and counts as arrived.
    return gridIndex(corner + HALF_CELL - step * (HALF_CELL - ARRIVAL_MARGIN));
}

}  // namespace

S_AbstractRobot::S_AbstractRobot(S_GameController* game, int robotID, S_AbstractPlayer* player,
                                 int clothID, int hatID, int expID)
    : game(game), player(player), model(game->make<RobotModel>()) {
    // The model counts ids from 1, so id 0 is stored as 1 and robotID() takes the one off again.
    model->robotID = robotID + 1;
    model->clothID = clothID + 1;
    model->hatID = hatID + 1;
    model->expID = expID + 1;
}

void S_AbstractRobot::init() {
    // The view comes first because map() reads through it, and the controller must exist before
    // initEvent binds listeners to it.
    view = game->make<S_RobotView>(model, game, this);
    controller = game->make<S_RobotController>(this, view, model);
    model->resistance = map()->getResistance(player->robotPos);
    registRobot();
    initInteractiveController();
    initEngine();
    initEvent();
    S_RobotDeadCommand::preloadClip(*this);
}

void S_AbstractRobot::initEvent() {
    for (const Direction direction : FOUR_DIRECTIONS) {
        addEventListener(nameOf(direction), {controller, &S_RobotController::robot_turnHandler});
    }
    addEventListener(RobotAction::BOMB, {controller, &S_RobotController::robot_addBoomHandler});
    addEventListener(RobotAction::BOMB_UP,
                     {controller, &S_RobotController::robot_addBombHandler_UP});
}

void S_AbstractRobot::initEngine() {
    mainEngineArr_ = game->make<CommandChain>();
    mainEngineArr_->addCommand(game->make<S_GetItemCommand>(this));
    inEnginerArr = game->make<CommandChain>();
}

void S_AbstractRobot::clearEngineArr() {
    // The main chain is kept, because relive does not build a new one.
    inEnginerArr->dispose();
    aiMoveArr_.clear();
}

void S_AbstractRobot::registRobot() {
    Tool::safeAdd(game->robots, this);
    game->gameEngine->addMoveHandler({this, &S_AbstractRobot::runMoveFunc});
    game->gameEngine->addEngineHandler({this, &S_AbstractRobot::robotEngine});
}

void S_AbstractRobot::unRegistRobot() {
    std::erase(game->robots, this);
    game->gameEngine->removeMoveHandler({this, &S_AbstractRobot::runMoveFunc});
    game->gameEngine->removeEngine({this, &S_AbstractRobot::robotEngine});
}

void S_AbstractRobot::robotEngine() {
    // AI functions run before the cell is registered, and both chains run after it, so commands
    // find the robot registered on its present cell.
    aiMoveArr_.runAll();
    updateRobotPosition();
    mainEngineArr_->execute();
    inEnginerArr->execute();
}

void S_AbstractRobot::updateRobotPosition() {
    const Cell cell = view->cell();
    const Cell registered{model->currentX, model->currentY};
    // A new state or vehicle also registers the robot again, even when it has not changed cells.
    if (cell == registered && model->state == model->currentState &&
        model->vehicle == model->currentVehicle) {
        return;
    }
    if (!view->isOutOfMap) {
        // The old entry is removed by the cell in the model, so this has to happen before currentX
        // and currentY are overwritten.
        map()->deleRobot(registered, this);
        map()->setRobot(cell, this);
    }
    model->currentX = cell.x;
    model->currentY = cell.y;
    model->currentState = model->state;
    model->currentVehicle = model->vehicle;
}

S_Map* S_AbstractRobot::map() const {
    return view->map;
}

std::vector<std::string_view> S_AbstractRobot::areas() const {
    return RegionDivide::areaJudge(view->cell());
}

int S_AbstractRobot::getXGrid(Direction direction) const {
    return arrivalIndex(view->xPos(), getStep(direction).x);
}

int S_AbstractRobot::getYGrid(Direction direction) const {
    return arrivalIndex(view->yPos(), getStep(direction).y);
}

bool S_AbstractRobot::isStunned() const {
    // The lookup uses the name of the base command class, so the cast must tell a stun from
    // another command found under it.
    return dynamic_cast<const S_RobotStunCommand*>(
               inEnginerArr->getCommandByName(S_AbstractCommand::NAME)) != nullptr;
}

void S_AbstractRobot::setState(RobotState state) {
    if (!isDead()) {
        model->state = state;
    }
}

void S_AbstractRobot::addBombPow(int cells) {
    model->bombPow += cells;
    player->setPowerData(model->bombPow);
}

void S_AbstractRobot::addAllowBomb(int bombs) {
    model->allowBomb += bombs;
    player->setBombData(model->allowBomb);
}

void S_AbstractRobot::addSpeed(double velocity) {
    model->robotVelocity += velocity;
    // While riding, the gain is only stored: robotVelocity 4 plus 1 becomes 5, but the velocity in
    // use stays that of the ride.
    if (!model->isRiding()) {
        model->velocity = model->robotVelocity;
    }
    player->setSpeedData(model->robotVelocity);
}

void S_AbstractRobot::updateUi() {
    // Adding zero changes nothing in the model but sends each figure to the player's panel.
    addAllowBomb(0);
    addBombPow(0);
    addSpeed(0);
}

S_AbstractWeapon* S_AbstractRobot::weaponObj() const {
    return static_cast<S_AbstractWeapon*>(model->weaponObj);
}

void S_AbstractRobot::setBaseWeapon(S_AbstractWeapon* weapon) {
    // The old default weapon is disposed of and the picked weapon's name cleared before the new
    // one is set up. Null leaves the robot without a default weapon.
    clearBaseWeapon();
    clearWeapon();
    if (weapon) {
        weapon->changeStage(this);
    }
    baseWeapon_ = weapon;
}

void S_AbstractRobot::clearBaseWeapon() {
    if (baseWeapon_) {
        baseWeapon_->dispose();
    }
}

void S_AbstractRobot::clearWeapon() {
    model->weapon.clear();
    controller->initBombHandle();
}

void S_AbstractRobot::dropWeapons() {
    if (S_AbstractWeapon* weapon = weaponObj()) {
        weapon->dispose();
    }
    clearBaseWeapon();
    baseWeapon_ = nullptr;
}

void S_AbstractRobot::bombBoxScore() {
    // The player is null after dispose, and a credit that comes later is dropped.
    if (player) {
        player->boxPoint += GameConfig::BOX_POINT;
    }
}

void S_AbstractRobot::bombRobotScore() {
    if (player) {
        player->setKillNum(player->killNum() + 1);
    }
}

void S_AbstractRobot::killSelf() {
    if (player) {
        player->killSelfHandler();
    }
}

void S_AbstractRobot::kill() {
    // The state is written directly and first, so that whatever the following steps call already
    // sees a dead robot and setState can no longer change it.
    model->state = RobotState::DEAD;
    robotStop();
    unRegistRobot();
    playSound("dead");
    clearEngineArr();
    dropWeapons();
    // The map entry lies under the last registered cell, which may differ from the view's cell by
    // now.
    map()->deleRobot({model->currentX, model->currentY}, this);
    model->robotDirect = Direction::NONE;
    view->clearDisplay();
}

void S_AbstractRobot::relive() {
    // While the robot is still dead, a hop or smash ends without moving it or starting anything.
    controller->finishRideAction();
    // The model is reset before the rest, because setState refuses changes and the timed chain
    // takes no commands while the robot is dead.
    model->initModel();
    updateUi();
    controller->initStage();
    controller->initBombHandle();
    controller->release();
    // Puts back the engine handlers that kill removed. Without them the robot would neither step
    // nor move.
    registRobot();
    game->make<S_ImmortalCommand>(this);
    robotStart();
}

void S_AbstractRobot::robotStart() {
    interactiveController->start();
}

void S_AbstractRobot::robotStop() {
    interactiveController->stop();
}

void S_AbstractRobot::dispose() {
    // A second call does nothing.
    if (std::exchange(disposed_, true)) {
        return;
    }
    removeEventListenersOf(controller);
    // A robot that was killed is already unregistered, so this removal must also work when there
    // is nothing to remove.
    unRegistRobot();
    clearEngineArr();
    dropWeapons();
    controller->dispose();
    model->dispose();
    view->dispose();
    interactiveController->dispose();
    player = nullptr;
}

S_AIInteractiveController* S_AbstractRobot::virtualKeyboard() {
    // The cast gives null both for a robot without a controller and for one on a human's keyboard.
    // Later calls find the virtual keyboard in place and return the same one.
    auto* keys = dynamic_cast<S_AIInteractiveController*>(interactiveController);
    if (!keys) {
        keys = game->make<S_AIInteractiveController>(this);
        keys->start();
        if (interactiveController) {
            // The old controller hands over before the pointer to it is replaced.
            keys->takeOverFrom(*interactiveController);
        }
        interactiveController = keys;
    }
    return keys;
}

void S_AbstractRobot::addAIFunc(const Handler& function) {
    // Unlike the move functions, these are not cleared by kill or dispose, so whoever adds one has
    // to remove it.
    game->gameEngine->addAIEngineHandler(function);
}

void S_AbstractRobot::deleAIFunc(const Handler& function) {
    game->gameEngine->removeAIEngineHandler(function);
}

void S_AbstractRobot::cancelWalk() {
    if (control) {
        control->cancelWalk();
    }
}

void S_AbstractRobot::stopWalk() {
    if (control) {
        control->stopWalk();
    }
}

}  // namespace fuselo
