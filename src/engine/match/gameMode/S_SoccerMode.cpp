/*
 * Uses modePoint as a stock of lives that deaths use up, while waves of bombs keep coming. A
 * player with points left gets the robot back; one without is marked as out on the panel, and a
 * side has lost once all its players are out.
 */
#include "engine/match/gameMode/S_SoccerMode.h"

#include <algorithm>

#include "engine/bombs/S_BombCreater.h"
#include "engine/gameEngine/S_PersonPlayer.h"
#include "engine/match/S_GameController.h"
#include "engine/match/S_GameInterface.h"
#include "foundation/data/Difficulty.h"
#include "platform/core/Chance.h"
#include "shell/vexaSystemTool/Award_HighScore.h"

namespace fuselo {

namespace {

constexpr int WAVE_SECONDS = 6;
constexpr int FIRST_WAVE_SECONDS = 3;
constexpr int START_POINTS = 10;
constexpr int EASY_OPPONENT_POINTS = 8;

bool allAreOut(const std::vector<S_AbstractPlayer*>& side) {
    return std::ranges::none_of(side, [](auto* player) { return player->modePoint() > 0; });
}

}  // namespace

void S_SoccerMode::init() {
    S_AbstractGameMode::init();
    game_->allAttackRobot = AttackedRobots::Persons;
}

void S_SoccerMode::reInit() {
    // Runs during init too, through the base class, so creater_ is set before the first tick needs
    // it.
    creater_ = game_->make<S_BombCreater>(game_);
    S_AbstractGameMode::reInit();
}

void S_SoccerMode::dispose() {
    if (creater_) {
        creater_->dispose();
    }
}

void S_SoccerMode::mapLoadOver() {
    // The count starts at 3 of 6, so the first wave comes after 3 seconds and the next ones 6
    // seconds apart.
    secondsSinceWave_ = WAVE_SECONDS - FIRST_WAVE_SECONDS;
    const bool easy = game_->gameDifficulty == Difficulty::EASY;
    // The stock is filled anew here, since countScore leaves the bonus of a finished level in
    // modePoint.
    for (S_AbstractPlayer* player : game_->personalPlayers) {
        player->setModePoint(START_POINTS);
    }
    for (S_AbstractPlayer* player : game_->aiPlayers) {
        player->setModePoint(easy ? EASY_OPPONENT_POINTS : START_POINTS);
    }
    giveEasyShields();
}

void S_SoccerMode::timePassed(int seconds) {
    if (++secondsSinceWave_ >= WAVE_SECONDS) {
        secondsSinceWave_ = 0;
        if (randomReal() < 0.5) {
            creater_->createRandomDropBombs();
        } else {
            creater_->createSurroundingBombs();
        }
    }
    dropTimedProps(seconds);
}

void S_SoccerMode::end() {
    // A death puts the next wave off by a full 6 seconds.
    secondsSinceWave_ = 0;
    S_AbstractPlayer* dead = game_->deadRobotPlayer;
    dead->setModePoint(dead->modePoint() - 1);
    if (dead->modePoint() > 0) {
        reliveDeadRobot();
        return;
    }
    S_GameInterface* panel = game_->view->gameInterface();
    panel->uiArr().at(dead->uiID)->gotoAndStop(S_GameInterface::OUT_FRAME);
    panel->removeCol(dead->uiID);
    judge();
}

void S_SoccerMode::judge() {
    if (game_->isGameOver) {
        return;
    }
    // A death takes points from the dead robot's side alone, so only that side can have just run
    // out and only that one is checked.
    if (dynamic_cast<S_PersonPlayer*>(game_->deadRobotPlayer)) {
        if (allAreOut(game_->personalPlayers)) {
            lose();
        }
    } else if (allAreOut(game_->aiPlayers)) {
        Award_HighScore::instance().submitAchievement("Lucky lamb");
        win();
    }
}

int S_SoccerMode::modeBonus(const S_AbstractPlayer& player, bool won) const {
    // A win with 4 points left gives 400; a loss gives nothing, whatever is left.
    return won ? player.modePoint() * POINTS_PER_COUNT : 0;
}

}  // namespace fuselo
