/*
 * Holds a player's robot, lives and points, and shows them on the panel. addRobot fixes the slot,
 * zeroes its counters and builds the robot. A restart replaces that robot while a revival reuses
 * it, and both hand out the mode's weapon and ride again. Kills, coins and the time, level and
 * total points sit in a shared number store keyed by slot, so uiId_ must be set before they are
 * touched. The scoring setters pass through setScoreData, which stores the score, shows it and
 * switches the flashing.
 */
#include "legacy/gameengine/AbstractPlayer.h"

#include <array>
#include <cmath>

#include "foundation/GameModel.h"
#include "foundation/data/GameMode.h"
#include "foundation/data/GameStage.h"
#include "foundation/robot/RobotModel.h"
#include "legacy/commands/robot/TryToKillCommand.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/GameEngine.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/items/rides/SpeedModeRides.h"
#include "legacy/items/weapons/ModeWeapons.h"
#include "legacy/ui/GameInterFace.h"
#include "platform/core/Strings.h"
#include "platform/storage/NumberStore.h"

namespace fuselo::legacy {
namespace {

/// By character.
constexpr std::array<Rgb, 7> PAINT_COLORS{0x09CEFF, 0xFE45A0, 0x35DE28, 0xFF8409,
                                          0xA506F0, 0x332D2D, 0xFFFFFF};

/// The speed that the panel shows as level 1, and what one level more or less adds or takes. A
/// slower robot shows 0 or less.
constexpr double FIRST_LEVEL_SPEED = 1.5;
constexpr double SPEED_PER_LEVEL = 0.1;

// Null means that the mode has no default weapon, and the caller then leaves the robot's weapon
// alone. The flag counts in the two chase modes only: the same robot still gets the usual weapon
// in the soccer mode.
AbstractWeapon* makeModeWeapon(Game* game, Cell cell, bool unarmedInChases) {
    const std::string& mode = game->gameMode;
    const bool isChase = mode == GameMode::PAC_MAN_MODE || mode == GameMode::SPEED_MODE;
    if (isChase && unarmedInChases) {
        return game->make<NullWeapon>(game, cell);
    }
    if (mode == GameMode::PAC_MAN_MODE) {
        return game->make<PacModeWeapon>(game, cell);
    }
    if (mode == GameMode::SPEED_MODE) {
        return game->make<SpeedModeWeapon>(game, cell);
    }
    if (mode == GameMode::SOCCER_MODE) {
        return game->make<SoccerModeWeapon>(game, cell);
    }
    if (mode == GameMode::WATER_MODE) {
        return game->make<WaterModeWeapon>(game, cell);
    }
    if (mode == GameMode::KILL_MODE || mode == GameMode::BLOCK_HIT_MODE ||
        mode == GameMode::GREEN_ZONE) {
        return game->make<KillModeWeapon>(game, cell);
    }
    return nullptr;
}

AbstractItem* makeRaceRide(Game* game, Cell cell) {
    const std::string& arena = GameModel::stages;
    if (arena == GameStage::FARM_STAGE) {
        return game->make<HorseInSpeedMode>(game, cell);
    }
    if (arena == GameStage::SHOP_STAGE) {
        return game->make<MotoCycleInSpeedMode>(game, cell);
    }
    if (arena == GameStage::WATER_STAGE) {
        return game->make<HooverCraftInSpeedMode>(game, cell);
    }
    if (arena == GameStage::CITY_STAGE) {
        return game->make<CarInSpeedMode>(game, cell);
    }
    return nullptr;
}

}  // namespace

AbstractPlayer::AbstractPlayer(Game* game, int clothId, int hatId)
    : clothId(clothId), hatId(hatId), game_(game) {}

void AbstractPlayer::addRobot(int robotID, Cell robotPos, int uiId) {
    robotID_ = robotID;
    robotPos_ = robotPos;
    uiId_ = uiId;

    // The counters belong to the slot, and an earlier match may have left its own there.
    clearPoint();
    setTotalPoint(0);
    setCounter("_coinsNum", 0);
    createRobot();
}

void AbstractPlayer::reStartRobot() {
    deleteRobot();
    createRobot();
}

// robot_ is assigned only when addRobotObj returns. Until then robot() does not answer the new
// robot, which is how AbstractRobot tells that it is not placed yet. The panel comes last because
// it reads the finished robot.
void AbstractPlayer::createRobot() {
    robot_ = addRobotObj();
    robot_->name = name;
    updateGameModeData();
    updateUI();
}

void AbstractPlayer::updateGameModeData() {
    if (AbstractWeapon* weapon = makeModeWeapon(game_, robotPos_, isUnarmedInChases())) {
        robot_->setBaseWeapon(weapon);
    }
    if (game_->gameMode == GameMode::SPEED_MODE) {
        if (AbstractItem* ride = makeRaceRide(game_, robotPos_)) {
            robot_->setBaseCarProp(ride);
        }
    }
}

void AbstractPlayer::updateUI() {
    setPowerData(robot_->bombPow());
    setBombData(robot_->allowBomb());
    setSpeedData(robot_->model->velocity);
    setLifeData(life_);
    // In the arcade mode this also stores 0 as the level points, so a restart there loses them.
    // Other modes keep their score.
    setScoreData(game_->gameMode == GameMode::ARCADE_MODE ? 0 : levelPoint());
}

void AbstractPlayer::robotFall() {
    if (robot_) {
        robot_->fall();
    }
}

void AbstractPlayer::robotDead() {
    if (robot_) {
        robot_->kill();
    }
}

void AbstractPlayer::robotRelive() {
    if (robot_) {
        // The view moves first, because the robot registers on whatever cell its view stands on at
        // its next step. The weapon is made anew afterwards, since relive() clears the old one.
        robot_->view->setPosition(cornerOf(robotPos_));
        robot_->relive();
        updateGameModeData();
    }
}

void AbstractPlayer::deleteRobot() {
    // robot_ is emptied before the disposal, so anything that this sets off finds no robot here,
    // and a second call does nothing.
    if (AbstractRobot* old = std::exchange(robot_, nullptr)) {
        old->dispose();
    }
}

void AbstractPlayer::killSelfHandler() {
    if (!robot_) {
        return;
    }
    TryToKillCommand(robot_).execute();
    // In the kill mode this costs one kill and one point: 3 and 3 become 2 and 2. At a score of 0
    // neither changes.
    if (game_->gameMode == GameMode::KILL_MODE && scoreData() > 0) {
        setCounter("_killNum", killNum() - 1);
        setScoreData(scoreData() - 1);
    }
}

// The panel is not told, so it shows the old score until the next setScoreData.
void AbstractPlayer::clearPoint() {
    boxPoint_ = 0;
    itemPoint_ = 0;
    modePoint_ = 0;
    diffiPoint = 0;
    setTimePoint(0);
    setLevelPoint(0);
    setCounter("_killNum", 0);
}

Rgb AbstractPlayer::paintColor() const {
    return robotID_ >= 0 && robotID_ < std::ssize(PAINT_COLORS) ? PAINT_COLORS[robotID_] : 0;
}

void AbstractPlayer::setLife(int life) {
    life_ = life;
    setLifeData(life);
}

void AbstractPlayer::setBoxPoint(int points) {
    boxPoint_ = points;
    scoreInArcade(points, GameConfig::BOX_POINT);
}

void AbstractPlayer::setItemPoint(int points) {
    itemPoint_ = points;
    scoreInArcade(points, GameConfig::PROP_POINT);
}

void AbstractPlayer::setModePoint(int points) {
    modePoint_ = points;
    scoreInArcade(points, GameConfig::ROBOT_POINT);
}

// The award is fixed, whatever the size of points. Setting a value back to 0 scores nothing.
void AbstractPlayer::scoreInArcade(int points, int award) {
    if (points != 0 && game_->gameMode == GameMode::ARCADE_MODE) {
        setScoreData(scoreData() + award);
    }
}

void AbstractPlayer::setKillNum(int count) {
    setCounter("_killNum", count);
    if (game_->gameMode == GameMode::KILL_MODE || game_->gameMode == GameMode::WATER_MODE) {
        setScoreData(count);
    }
}

void AbstractPlayer::setCoinsNum(int count) {
    setCounter("_coinsNum", count);
    setScoreData(count);
}

void AbstractPlayer::setPaintedNum(int count) {
    paintedNum_ = count;
    setScoreData(count);
}

void AbstractPlayer::setScoreData(int score) {
    setLevelPoint(score);
    GameInterFace* panel = game_->interFace();
    if (!panel) {
        return;
    }
    panel->setScore(uiId_, score);
    if (game_->gameMode == GameMode::ARCADE_MODE) {
        return;
    }
    const Handler& blink = panel->changeCol(uiId_);
    // From textColNum upwards the slot flashes. Below it, the plain colour is restored only if the
    // flashing was running, as when a lost point takes the score under the target.
    if (score >= game_->textColNum) {
        game_->gameEngine->addTweenHandler(blink);
    } else if (game_->gameEngine->hasTweenEngine(blink)) {
        game_->gameEngine->removeTweenHandler(blink);
        panel->defaultCol(uiId_);
    }
}

void AbstractPlayer::setLifeData(int life) {
    if (GameInterFace* panel = game_->interFace()) {
        panel->setLife(uiId_, life);
    }
    if (robot_) {
        robot_->view->setLifeText(std::to_string(life));
    }
}

void AbstractPlayer::setBombData(int count) {
    if (GameInterFace* panel = game_->interFace()) {
        panel->setBomb(uiId_, count);
    }
}

void AbstractPlayer::setPowerData(int power) {
    if (GameInterFace* panel = game_->interFace()) {
        panel->setPower(uiId_, power);
    }
}

void AbstractPlayer::setSpeedData(double speed) {
    if (GameInterFace* panel = game_->interFace()) {
        // Adding 0.5 before the floor rounds to the nearest level, so a quotient of 1.9999 from
        // inexact fractions still counts as 2. A speed of 1.7 gives 2 and shows as 3; a speed of
        // 1.4 gives -1 and shows as 0.
        const double levels = std::floor((speed - FIRST_LEVEL_SPEED) / SPEED_PER_LEVEL + 0.5);
        panel->setSpeed(uiId_, static_cast<int>(levels) + 1);
    }
}

int AbstractPlayer::counter(std::string_view suffix) const {
    // Slot 2 keeps its kills under "2_killNum". Players given the same slot would share one set of
    // counters.
    return theNumberStore().get(concat(std::to_string(uiId_), suffix));
}

void AbstractPlayer::setCounter(std::string_view suffix, int value) {
    theNumberStore().set(concat(std::to_string(uiId_), suffix), value);
}

}  // namespace fuselo::legacy
