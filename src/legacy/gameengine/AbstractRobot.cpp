/*
 * Runs a robot from its making through steps, jumps, deaths and revivals to its disposal. While it
 * is registered, the game engine calls its move function and its step; the step first brings the
 * map's cell lists up to date and then runs the command chains. Death only unregisters the robot
 * and stops its input, so relive() can reset the same object and register it again. dispose() is
 * final, and disposed_ then turns later deaths, revivals and position updates into no-ops. The
 * values shown on the panel reach it through the player, where there is one.
 */
#include "legacy/gameengine/AbstractRobot.h"

#include "foundation/RootConstants.h"
#include "foundation/data/GameMode.h"
#include "foundation/data/RobotAction.h"
#include "foundation/robot/CommandChain.h"
#include "foundation/robot/RegionDivide.h"
#include "foundation/robot/RobotModel.h"
#include "foundation/utils/Tool.h"
#include "legacy/commands/map/MapCommands.h"
#include "legacy/commands/robot/RobotCommands.h"
#include "legacy/gameengine/AIRobot.h"
#include "legacy/gameengine/AbstractPlayer.h"
#include "legacy/gameengine/GameEngine.h"
#include "legacy/gameengine/InteractiveController.h"
#include "legacy/gameengine/RobotController.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/items/weapons/MeleeWeapons.h"
#include "legacy/maps/Map.h"
#include "platform/display/Clip.h"
#include "widgets/SoundManger.h"

namespace fuselo::legacy {
namespace {

/// The frame rate that the floor's friction is given for.
constexpr double FRICTION_FRAMERATE = 30;

constexpr double JUMP_SECONDS = 0.3;
constexpr double JUMP_SECONDS_PER_CELL = 0.05;
constexpr int JUMP_HEIGHT = 150;
constexpr int JUMP_HEIGHT_PER_BEND = 100;

void run(CommandChain* chain) {
    if (chain) {
        chain->execute();
    }
}

void drop(CommandChain*& chain) {
    if (CommandChain* old = std::exchange(chain, nullptr)) {
        old->dispose();
    }
}

}  // namespace

AbstractRobot::AbstractRobot(Game* game, int robotID, AbstractPlayer* player, int clothId,
                             int hatId)
    : game(game), player(player), robotID_(robotID), clothId_(clothId), hatId_(hatId) {}

// The order matters: the view needs the model, the controller needs both, and makeInvincible adds
// to a chain that initEngine creates. A player is required here, because the floor is read at its
// start cell.
void AbstractRobot::init() {
    model = game->make<RobotModel>();
    model->robotID = robotID_;
    model->clothID = clothId_;
    model->hatID = hatId_;
    view = game->make<RobotView>(model, game, clothId_, hatId_);
    view->robotRow = isRobotOf<AIRobot>(this) ? RowLayer::ComputerRobots : RowLayer::HumanRobots;
    controller = game->make<RobotController>(this, view, model);
    initInteractiveController();
    if (game->gameMode == GameMode::SOCCER_MODE) {
        game->make<PushBoxingProp>(game, view->cell())->changeStage(this);
    }
    // Taken from the player's start cell, as the view has not been moved there yet. The value is
    // scaled to the game's frame rate: at 60 frames a second, 0.2 would become 0.1.
    model->resistance = map()->getResistance(player->robotPos()) * FRICTION_FRAMERATE /
                        RootConstants::GAME_FRAMERATE;

    registRobot();
    initEngine();
    initEvent();
    makeInvincible();
    updateRobotPosition();
    view->resetMainContainer();
}

void AbstractRobot::initEngine() {
    engineArr = game->make<CommandChain>();
    inEngineArr = game->make<CommandChain>();
    mainEngineArr_ = game->make<CommandChain>();
    mainEngineArr_->addCommands({game->make<GetItemCommand>(this),
                                 game->make<SlideTableCommand>(this),
                                 game->make<PushRobotCommand>(this)});
    initPositionChangeEngine();
}

void AbstractRobot::initPositionChangeEngine() {
    positionChangeEngine = game->make<CommandChain>();
    positionChangeEngine->addCommands(
        {game->make<SpeedBannerCommand>(this), game->make<GetFireCommand>(this)});
    updateRobotPosition();
}

void AbstractRobot::clearEngineArr() {
    drop(engineArr);
    drop(inEngineArr);
    drop(positionChangeEngine);
}

void AbstractRobot::initEvent() {
    for (const Direction direction : FOUR_DIRECTIONS) {
        addEventListener(nameOf(direction), {controller, &RobotController::robot_turnHandler});
    }
    addEventListener(RobotAction::BOMB, {controller, &RobotController::robot_addBoomHandler});
    addEventListener(RobotAction::BOMB_UP, {controller, &RobotController::robot_addBoomHandler_UP});
}

void AbstractRobot::deleteEvent() {
    removeEventListenersOf(controller);
}

void AbstractRobot::registRobot() {
    Tool::safeAdd(game->robots, this);
    game->gameEngine->addMovHandler({this, &AbstractRobot::runMoveFunc});
    game->gameEngine->addEngineHandler({this, &AbstractRobot::robotEngine});
}

void AbstractRobot::unRegistRobot() {
    Tool::safeRemove(game->robots, this);
    game->gameEngine->removeMoveHandler({this, &AbstractRobot::runMoveFunc});
    game->gameEngine->removeEngine({this, &AbstractRobot::robotEngine});
}

// A jumping robot skips the whole step, so it joins no cell and picks up nothing in the air. The
// chain members are read one by one, so a chain that an earlier one has dropped is passed over.
void AbstractRobot::robotEngine() {
    if (isJump) {
        return;
    }
    updateRobotPosition();
    run(inEngineArr);
    run(engineArr);
    run(mainEngineArr_);
    view->resetMainContainer();
}

void AbstractRobot::updateRobotPosition() {
    const Cell cell = view->cell();
    const bool unchanged = cell == currentCell() && model->state == model->currentState &&
                           model->vehicle == model->currentVehicle;
    if (unchanged || disposed_) {
        return;
    }
    // leaveCell finds the old cell through currentX and currentY, so it must run before they
    // change. The chain runs after the record is updated, so a nested call returns early unless
    // something has changed again.
    leaveCell();
    map()->setRobot(cell, this);
    model->currentX = cell.x;
    model->currentY = cell.y;
    model->currentState = model->state;
    model->currentVehicle = model->vehicle;
    run(positionChangeEngine);

    // Until its player has taken it over, a new robot stands in the wall at the map's corner.
    const bool isPlaced = player && player->robot() == this;
    if (isPlaced && game->gameMode == GameMode::PAINTING_MODE) {
        map()->getGrid(cell).paint(player);
        player->setPaintedNum(map()->getPaintedNum(player));
    }
}

void AbstractRobot::leaveCell() {
    map()->deleRobot(currentCell(), this);
}

void AbstractRobot::jump(Cell target, int distance, int bezierx, int beziery) {
    isJump = true;
    // The hit handler is set aside for the flight, and endJump puts it back. The robot also leaves
    // its cell's list, and joins the new one in the first step after landing.
    hitHandle_ = std::exchange(controller->hitMove.hitHandleArr, nullptr);
    leaveCell();

    Point landing = wholePixels(view->position());
    // The target only picks the axis, with the column tested first; the length and sign come from
    // distance. A distance of -2 to another column lands two cells to the left.
    if (target.x != model->currentX) {
        landing.x += distance * GameConfig::GRID_SIZE;
    } else if (target.y != model->currentY) {
        landing.y += distance * GameConfig::GRID_SIZE;
    }
    // The bend lies 150 above the start when beziery is 0, and 50 above it when beziery is 1. The
    // flight time grows with the length: three cells take 0.3 + 3 * 0.05 = 0.45 seconds.
    const Point bend = wholePixels({view->xPos() + distance * bezierx,
                                    view->yPos() - JUMP_HEIGHT + JUMP_HEIGHT_PER_BEND * beziery});
    view->jump(landing, bend, JUMP_SECONDS + std::abs(distance) * JUMP_SECONDS_PER_CELL,
               {this, &AbstractRobot::endJump});
}

void AbstractRobot::endJump() {
    controller->hitMove.hitHandleArr = std::exchange(hitHandle_, nullptr);
    isJump = false;
}

void AbstractRobot::kill() {
    die(Direction::NONE, "dead");
}

void AbstractRobot::fall() {
    die(fallDirection, "robotfall");
    if (view->mc) {
        view->mc->play();
    }
}

// Leaves the parts and chains in place for relive(). Once unregistered, the robot gets no more
// steps, so it must leave its cell here.
void AbstractRobot::die(Direction fallenTo, std::string_view sound) {
    if (disposed_) {
        return;
    }
    robotStop();
    unRegistRobot();
    model->state = RobotState::DEAD;
    game->soundManager().createSound(sound);
    leaveCell();
    view->setDeadMc(fallenTo);
    view->clearDisplay();
}

void AbstractRobot::relive() {
    if (disposed_) {
        return;
    }
    view->clearWeapon();
    leaveCell();
    model->initModel();

    // At once, because the start cell may be burning when the new chains first look at it.
    model->state = RobotState::INVINCIBLE;
    // An empty record cannot equal the new state, so the next position update registers the robot
    // even if it revives on the cell where it died.
    model->currentState.reset();
    model->hitHand = false;
    model->hitSlideTable = false;
    model->inWaterSlide = false;
    curOrgan = nullptr;
    view->itemMc->removeChildren();
    view->mcFilter = nullptr;

    updateUi();
    controller->initStage();
    controller->initBombHandle();
    registRobot();
    makeInvincible();
    robotStart();
}

void AbstractRobot::makeInvincible() {
    inEngineArr->addCommand(game->make<InvincibilityCommand>(this));
}

void AbstractRobot::updateUi() {
    // These setters add, so 0 changes no total and just sends the reset values to the panel.
    setAllowBomb(0);
    setBombPow(0);
    setSpeed(0);
}

// The main chain survives but no longer runs, because the robot has left the engine's lists.
void AbstractRobot::robotFrozen() {
    clearEngineArr();
    unRegistRobot();
    robotStop();
}

void AbstractRobot::robotStop() {
    interactiveController->stop();
}

void AbstractRobot::robotStart() {
    interactiveController->start();
}

void AbstractRobot::deleteBomb(Object* bomb) {
    controller->deleteBomb(bomb);
}

void AbstractRobot::releaseBomb(Object* bomb) {
    // A bomb that is not on the list leaves the count alone, so one from an earlier life cannot
    // free a place that this life has not used.
    if (std::erase(model->bombArr, bomb) > 0) {
        --model->bombNum;
    }
}

void AbstractRobot::bombPickScore() {
    if (player) {
        player->setBoxPoint(player->boxPoint() + GameConfig::BOX_POINT);
    }
}

void AbstractRobot::bombRobotScore() {
    if (player) {
        // In the arcade mode the first call raises the score by a fixed award; in the kill and
        // water modes the second sets it to the kill count.
        player->setModePoint(player->modePoint() + GameConfig::ROBOT_POINT);
        player->setKillNum(player->killNum() + 1);
    }
}

void AbstractRobot::killSelf() {
    if (player && !disposed_) {
        player->killSelfHandler();
    }
}

void AbstractRobot::dispose() {
    // The flag is set before anything is torn down, so calls that come back during the teardown
    // find the robot disposed. leaveCell needs the view's map, so it precedes the view's disposal.
    if (std::exchange(disposed_, true)) {
        return;
    }
    deleteEvent();
    unRegistRobot();
    leaveCell();
    controller->dispose();
    interactiveController->dispose();
    clearEngineArr();
    drop(mainEngineArr_);
    view->dispose();
    model->dispose();
    curOrgan = nullptr;
}

void AbstractRobot::setClothId(int id) {
    clothId_ = id;
    view->clothID = id;
}

Map* AbstractRobot::map() const {
    return view->map;
}

Cell AbstractRobot::currentCell() const {
    return {model->currentX, model->currentY};
}

std::vector<std::string_view> AbstractRobot::areas() const {
    return RegionDivide::areaJudge(view->cell());
}

int AbstractRobot::bombNum() const {
    return model->bombNum;
}

void AbstractRobot::setBombNum(int count) {
    model->bombNum = count;
}

int AbstractRobot::bombPow() const {
    return model->bombPow;
}

void AbstractRobot::setBombPow(int more) {
    model->bombPow += more;
    if (player) {
        player->setPowerData(model->bombPow);
    }
}

int AbstractRobot::allowBomb() const {
    return model->allowBomb;
}

void AbstractRobot::setAllowBomb(int more) {
    model->allowBomb += more;
    if (player) {
        player->setBombData(model->allowBomb);
    }
}

double AbstractRobot::speed() const {
    // A velocity of 2 with a resistance of 0.2 gives 2.5. The resistance must stay below 1.
    return model->velocity / (1 - model->resistance);
}

void AbstractRobot::setSpeed(double more) {
    model->robotVelocity += more;
    // On a ride the change goes only to the robot's own speed, and the velocity in use stays as it
    // is. The panel shows the robot's own speed even then.
    if (!model->isRiding()) {
        model->velocity = model->robotVelocity;
    }
    if (player) {
        player->setSpeedData(model->robotVelocity);
    }
}

void AbstractRobot::setBaseWeapon(AbstractWeapon* weapon) {
    // A revival brings a new default weapon, so the one before it is disposed here. The new weapon
    // must not be null.
    if (baseWeapon_) {
        baseWeapon_->dispose();
    }
    baseWeapon_ = weapon;
    weapon->changeStage(this);
}

void AbstractRobot::setBaseCarProp(AbstractItem* ride) {
    ride->changeStage(this);
}

}  // namespace fuselo::legacy
