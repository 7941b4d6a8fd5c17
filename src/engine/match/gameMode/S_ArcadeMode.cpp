/*
 * Decides the level by counting the robots left on each side, told apart by their class, after a
 * death and, with two players, when the time runs out.
 */
#include "engine/match/gameMode/S_ArcadeMode.h"

#include <algorithm>

#include "engine/gameEngine/S_AbstractPlayer.h"
#include "engine/gameEngine/robot/S_AIRobot.h"
#include "engine/gameEngine/robot/S_PersonRobot.h"
#include "engine/maps/mapdata/S_AbstractMapAsset.h"
#include "engine/match/S_GameController.h"
#include "engine/match/S_GameInterface.h"

namespace fuselo {

namespace {

constexpr int POINTS_PER_KILL = 300;

template <class Robot>
auto countLiving(const S_GameController& game) {
    return std::ranges::count_if(
        game.robots, [](S_AbstractRobot* robot) { return dynamic_cast<Robot*>(robot) != nullptr; });
}

}  // namespace

void S_ArcadeMode::init() {
    S_AbstractGameMode::init();
    // Has to follow the base version, which sets Every and would undo this.
    game_->allAttackRobot = AttackedRobots::Persons;
}

void S_ArcadeMode::mapLoadOver() {
    giveEasyShields();
    game_->worldSet->mapLoadOver();
}

void S_ArcadeMode::end() {
    S_AbstractPlayer* dead = game_->deadRobotPlayer;
    game_->view->gameInterface()->uiArr().at(dead->uiID)->gotoAndStop(S_GameInterface::OUT_FRAME);
    // Done before the counts, so that the dead robot is not among them. With nobody left on either
    // side, the humans' check comes first and the level is lost.
    dead->deleteRobot();
    if (countLiving<S_PersonRobot>(*game_) == 0) {
        lose();
    } else if (countLiving<S_AIRobot>(*game_) == 0) {
        win();
    }
}

bool S_ArcadeMode::winsOnTime() const {
    // Two players need strictly more robots: 2 against 2 is lost, 2 against 1 is won.
    return game_->playerCount == 1 ||
           countLiving<S_PersonRobot>(*game_) > countLiving<S_AIRobot>(*game_);
}

int S_ArcadeMode::modeBonus(const S_AbstractPlayer& player, bool /*won*/) const {
    return player.killNum() * POINTS_PER_KILL;
}

}  // namespace fuselo
