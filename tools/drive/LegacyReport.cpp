/*
 * Copies the state of an earlier-engine match into a report without changing the match. The values
 * of the match come first, then boxes and bombs cell by cell, then the robots. The game must have
 * a map, as the grid is read without a check.
 */
#include <algorithm>

#include "drive/StateReport.h"
#include "foundation/GameModel.h"
#include "foundation/robot/RobotModel.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/PersonPlayer.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/items/ItemClass.h"
#include "legacy/items/weapons/AbstractWeapon.h"
#include "legacy/maps/Box.h"
#include "legacy/maps/Map.h"

namespace fuselo::drive {

namespace {

// Empty without a weapon, and "default" when the held weapon is the robot's own base weapon,
// compared by identity.
std::string weaponOf(const legacy::AbstractRobot& robot) {
    const legacy::AbstractWeapon* weapon = robot.view->weaponObj();
    if (!weapon) {
        return "";
    }
    return weapon == robot.baseWeapon() ? "default"
                                        : std::string(legacy::itemClassOf(*weapon)->name);
}

// The player must have a robot; the caller leaves out those without one.
RobotReport reportOf(const legacy::AbstractPlayer& player, bool human) {
    const legacy::AbstractRobot& robot = *player.robot();
    return {player.uiId(),
            human,
            robot.view->cell(),
            robot.view->position(),
            std::string(nameOf(robot.model->state)),
            player.life(),
            player.scoreData(),
            weaponOf(robot),
            robot.model->vehicle};
}

}  // namespace

MatchReport reportOf(const legacy::Game& game) {
    MatchReport match;
    match.mode = game.gameMode;
    match.arena = GameModel::stages;
    match.level = game.currentLevel;
    match.secondsLeft = game.gameTime - game.pastTime;
    match.paused = game.isPaused();
    match.decided = game.gameOver;
    for (int x = 0; x < GameConfig::MAP_WIDTH; ++x) {
        for (int y = 0; y < GameConfig::MAP_HEIGHT; ++y) {
            const legacy::Grid& grid = game.map->getGrid({x, y});
            match.boxes += grid.box && grid.box->isExist ? 1 : 0;
            // Adds the cell once for each bomb on it: three bombs give the same point three times,
            // none adds nothing.
            match.bombs.insert(match.bombs.end(), grid.bombArr.size(), {x, y});
        }
    }
    for (const legacy::AbstractPlayer* player : game.players) {
        if (player->robot()) {
            // Human are those players that are also in the list of personal players.
            const bool human = std::ranges::count(game.personalPlayers, player) > 0;
            match.robots.push_back(reportOf(*player, human));
        }
    }
    return match;
}

}  // namespace fuselo::drive
