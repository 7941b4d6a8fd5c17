/*
 * Keeps a player's robot, its AI and the panel's figures in step. A new robot is built, placed,
 * armed for the game mode, given its AI and then shown in the panel, in that order. Death and
 * revival reuse the same robot, while deleteRobot gives it up. Kills and the level, total and time
 * points live in the number store, and setScoreData writes the level points as well as the panel.
 */
#include "engine/gameEngine/S_AbstractPlayer.h"

#include "engine/commands/S_TryToKillCommand.h"
#include "engine/gameEngine/GridGeometry.h"
#include "engine/gameEngine/ai/S_AIControl.h"
#include "engine/gameEngine/ai/S_AIFactory.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/items/weapons/S_BoxingProp.h"
#include "engine/items/weapons/S_HammerProp.h"
#include "engine/match/S_GameController.h"
#include "engine/match/S_GameInterface.h"
#include "foundation/Trace.h"
#include "foundation/data/GameMode.h"
#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/storage/NumberStore.h"

namespace fuselo {

namespace {

/// The panel shows the slowest walk as 1, and one more for each speed pick-up above it.
constexpr double SLOWEST_VELOCITY = 1.3;
constexpr double VELOCITY_PER_FIGURE = 0.1;

}  // namespace

S_AbstractPlayer::S_AbstractPlayer(S_GameController* game, int clothId, int hatId, int expId)
    : clothId(clothId), hatId(hatId), expId(expId), game_(game) {}

void S_AbstractPlayer::addRobot(int robotID, Cell spawn, int panelSlot) {
    robotID_ = robotID;
    robotPos = spawn;
    // The slot is also part of the store keys, so it must be set before createRobot reads the
    // score.
    uiID = panelSlot;
    createRobot();
}

void S_AbstractPlayer::reStartRobot() {
    createRobot();
}

void S_AbstractPlayer::createRobot() {
    robot = buildRobot(robotID_);
    robot->view->setPosition(cornerOf(robotPos));
    robot->name = name;
    updateGameModeData();
    startAI();
    updateUI();
}

void S_AbstractPlayer::updateGameModeData() {
    const std::string& mode = game_->gameMode;
    if (mode == GameMode::SOCCER_MODE) {
        // Arcade mode is the one that sets no base weapon here; every mode but soccer and arcade
        // gets the kill mode's.
        robot->setBaseWeapon(game_->make<S_SoccerModeWeapon>(game_, robotPos));
    } else if (mode != GameMode::ARCADE_MODE) {
        robot->setBaseWeapon(game_->make<S_KillModeWeapon>(game_, robotPos));
    }
}

void S_AbstractPlayer::updateUI() {
    setPowerData(robot->bombPow());
    setBombData(robot->allowBomb());
    setSpeedData(robot->model->velocity);
    setLifeData(life_);
    if (game_->gameMode != GameMode::ARCADE_MODE) {
        // Hands the stored score back to its setter, which redraws the figure and settles the
        // alarm.
        setScoreData(levelPoint());
    }
}

void S_AbstractPlayer::robotDead() {
    if (robot) {
        robot->kill();
        // Only the AI is given up; the robot stays for robotRelive, which starts a new AI.
        disposeAI();
    }
}

void S_AbstractPlayer::robotRelive() {
    if (!robot) {
        return;
    }
    robot->model->setInvicibilityProp(nullptr);
    robot->view->setPosition(cornerOf(robotPos));
    robot->relive();
    updateGameModeData();
    startAI();
}

void S_AbstractPlayer::deleteRobot() {
    if (robot) {
        // The AI goes first, so that it is not left steering a disposed robot.
        disposeAI();
        robot->dispose();
        robot = nullptr;
    }
}

void S_AbstractPlayer::setAIProfile(std::string id) {
    aiProfile_ = std::move(id);
    // Without a living robot the id is only stored, and takes effect when one is created or
    // revived. An empty id ends the present AI and starts none.
    if (robot && !robot->isDead()) {
        disposeAI();
        startAI();
    }
}

void S_AbstractPlayer::startAI() {
    if (aiProfile_.empty()) {
        return;
    }
    try {
        // Stored before it is started, so that disposeAI can still reach a controller whose start
        // throws.
        fsmAIController = S_AIFactory::createAIController(this, aiProfile_);
        fsmAIController->start();
    } catch (const Error& error) {
        // A bad profile costs the robot its wits, not the player the match.
        Trace(std::string(error.what()));
    }
}

void S_AbstractPlayer::disposeAI() {
    if (fsmAIController) {
        fsmAIController->dispose();
        fsmAIController = nullptr;
    }
}

void S_AbstractPlayer::killSelfHandler() {
    strikeRobot(robot.get());
    // The panel shows the loss only with the next kill.
    if (game_->gameMode == GameMode::KILL_MODE && scoreData() > 0 && killNum() > 0) {
        // Written straight to the store, because setKillNum would redraw the score in this mode.
        // The check above keeps the count from going below 0.
        theNumberStore().set(storeKey("killNum"), killNum() - 1);
    }
}

void S_AbstractPlayer::clearPoint() {
    // None of these writes goes through the panel, so the old figures stay on show until something
    // redraws them.
    boxPoint = 0;
    modePoint_ = 0;
    diffiPoint = 0;
    setTimePoint(0);
    setLevelPoint(0);
    theNumberStore().set(storeKey("killNum"), 0);
}

void S_AbstractPlayer::setLife(int life) {
    life_ = life;
    setLifeData(life);
}

void S_AbstractPlayer::setModePoint(int points) {
    modePoint_ = points;
    const std::string& mode = game_->gameMode;
    // In these modes the points are the score; in the others only the field changes.
    if (mode == GameMode::BLOCK_HIT_MODE || mode == GameMode::GREEN_ZONE ||
        mode == GameMode::SOCCER_MODE) {
        setScoreData(points);
    }
}

std::string S_AbstractPlayer::storeKey(std::string_view counter) const {
    // Slot 2 and "killNum" give "2_killNum". Players that shared a slot would share their counts.
    return concat(std::to_string(uiID), "_", counter);
}

int S_AbstractPlayer::killNum() const {
    return theNumberStore().get(storeKey("killNum"));
}

void S_AbstractPlayer::setKillNum(int kills) {
    theNumberStore().set(storeKey("killNum"), kills);
    // Here the kills replace the level points too. A count above the win number is still stored as
    // kills, though the score ignores it.
    if (game_->gameMode == GameMode::KILL_MODE) {
        setScoreData(kills);
    }
}

int S_AbstractPlayer::levelPoint() const {
    return theNumberStore().get(storeKey("levelPoint"));
}

void S_AbstractPlayer::setLevelPoint(int points) {
    theNumberStore().set(storeKey("levelPoint"), points);
}

int S_AbstractPlayer::totalPoint() const {
    return theNumberStore().get(storeKey("totalPoint"));
}

void S_AbstractPlayer::setTotalPoint(int points) {
    theNumberStore().set(storeKey("totalPoint"), points);
}

int S_AbstractPlayer::timePoint() const {
    return theNumberStore().get(storeKey("timePoint"));
}

void S_AbstractPlayer::setTimePoint(int points) {
    theNumberStore().set(storeKey("timePoint"), points);
}

void S_AbstractPlayer::setScoreData(int score) {
    // With a win number of 10, a score of 10 is shown, while 11 changes neither the store, the
    // panel nor the alarm.
    if (score > game_->levelWinNum) {
        return;
    }
    setLevelPoint(score);
    showFigure(&S_GameInterface::setScore, score);
    if (game_->gameMode != GameMode::ARCADE_MODE) {
        // In soccer the score counts lives, so the alarm is for a low one.
        const bool countsDown = game_->gameMode == GameMode::SOCCER_MODE;
        // With a threshold of 3, soccer flashes at 3 and below, the other modes at 3 and above.
        setScoreAlarm(countsDown ? score <= game_->textColNum : score >= game_->textColNum);
    }
}

void S_AbstractPlayer::setScoreAlarm(bool flashing) {
    S_GameInterface* panel = game_->view->gameInterface();
    if (!panel) {
        return;
    }
    // The engine finds the flashing by this handler, so the one that is removed must be the one
    // that was added.
    const Handler& flash = panel->changeCol(uiID);
    if (flashing) {
        game_->gameEngine->addTweenHandler(flash);
    } else if (game_->gameEngine->hasTweenEngine(flash)) {
        game_->gameEngine->removeTweenHandler(flash);
        // Flashing may stop while the alarm colour is showing, so the normal one is put back.
        panel->defaultCol(uiID);
    }
}

// One null check serves all the figures: without a panel the value is simply not shown.
void S_AbstractPlayer::showFigure(void (S_GameInterface::*field)(int, int), int value) {
    if (S_GameInterface* panel = game_->view->gameInterface()) {
        (panel->*field)(uiID, value);
    }
}

void S_AbstractPlayer::setLifeData(int lives) {
    showFigure(&S_GameInterface::setLife, lives);
}

void S_AbstractPlayer::setPowerData(int cells) {
    showFigure(&S_GameInterface::setPower, cells);
}

void S_AbstractPlayer::setBombData(int bombs) {
    showFigure(&S_GameInterface::setBomb, bombs);
}

void S_AbstractPlayer::setSpeedData(double velocity) {
    // Adding a half rounds to the nearest step, as a difference of tenths can fall just short of a
    // whole number. A velocity of 1.5 is two steps above the slowest and shows as 3.
    const double steps = std::floor((velocity - SLOWEST_VELOCITY) / VELOCITY_PER_FIGURE + 0.5);
    showFigure(&S_GameInterface::setSpeed, static_cast<int>(steps) + 1);
}

}  // namespace fuselo
