/*
 * Decides a level by counting the robots left on each side. Each death goes through `end`, which
 * removes the robot and ends the level when one side is empty. `judgeHandler` settles a level by
 * comparing the two counts.
 */
#include "legacy/gameengine/gameMode/ArcadeMode.h"

#include <algorithm>

#include "legacy/gameengine/AIRobot.h"
#include "legacy/gameengine/AbstractPlayer.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/PersonRobot.h"
#include "legacy/ui/GameInterFace.h"
#include "platform/display/Clip.h"

namespace fuselo::legacy {
namespace {

constexpr int POINTS_PER_KILL = 300;

template <class Robot>
auto countOf(const Game& game) {
    return std::ranges::count_if(game.robots, isRobotOf<Robot>);
}

}  // namespace

void ArcadeMode::init() {
    AbstractGameMode::init();
    // The base `init` lets robots hunt any robot, so this narrower choice must follow it.
    game->allAttactRobot = isRobotOf<PersonRobot>;
}

void ArcadeMode::timePassed(int seconds) {
    if (isDropTime(seconds, LONG_QUIET_SECONDS)) {
        dropProps();
    }
}

void ArcadeMode::end() {
    AbstractPlayer& dead = *game->deadRobotPlayer;
    game->interFace()->uiArr().at(dead.uiId())->gotoAndStop(GameInterFace::OUT_FRAME);
    // The removal comes before the counts. Humans are counted first, so an arena with nobody left
    // is a loss.
    dead.deleteRobot();
    if (countOf<PersonRobot>(*game) == 0) {
        lose();
    } else if (countOf<AIRobot>(*game) == 0) {
        win();
    }
}

void ArcadeMode::judgeHandler() {
    // A lone player wins here whatever the counts. Otherwise 2 humans against 2 computers win, and
    // 1 against 2 lose.
    const bool won =
        game->playerCount == 1 || countOf<PersonRobot>(*game) >= countOf<AIRobot>(*game);
    won ? winHandler() : loseHandler();
}

int ArcadeMode::measure(const AbstractPlayer& player) const {
    return player.killNum() * POINTS_PER_KILL;
}

}  // namespace fuselo::legacy
