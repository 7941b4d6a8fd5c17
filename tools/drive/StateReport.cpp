/*
 * Copies the state of a running game into plain values and writes them as JSON. The reportOf
 * functions walk from the game to its map and players and fill a MatchReport, with a RobotReport
 * for each player that has a robot; the jsonOf functions turn those into JSON values. A report
 * holds copies, so it can be written after the game has moved on. The keys come out in the order
 * in which they are listed here.
 */
#include "drive/StateReport.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/gameEngine/S_AbstractPlayer.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/items/ItemClass.h"
#include "engine/items/weapons/S_AbstractWeapon.h"
#include "engine/maps/S_Box.h"
#include "engine/maps/S_Map.h"
#include "engine/match/S_GameController.h"
#include "foundation/GameModel.h"

namespace fuselo::drive {

namespace {

using Json = nlohmann::ordered_json;

// A default Json is null, so a reader sees null and not "" where there is none.
Json textOrNull(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

Json jsonOf(const RobotReport& robot) {
    return {{"slot", robot.slot},
            {"human", robot.human},
            {"cell", {robot.cell.x, robot.cell.y}},
            {"x", robot.position.x},
            {"y", robot.position.y},
            {"state", robot.state},
            {"lives", robot.lives},
            {"score", robot.score},
            {"weapon", textOrNull(robot.weapon)},
            {"ride", textOrNull(robot.ride)}};
}

Json jsonOf(const MatchReport& match) {
    // Starts as an array because a default Json would print null; without bombs this gives []. A
    // bomb at x 3, y 4 adds [3,4].
    Json bombs = Json::array();
    for (const Cell cell : match.bombs) {
        bombs.push_back({cell.x, cell.y});
    }
    Json robots = Json::array();
    for (const RobotReport& robot : match.robots) {
        robots.push_back(jsonOf(robot));
    }
    return {{"mode", match.mode},     {"arena", match.arena},
            {"level", match.level},   {"secondsLeft", match.secondsLeft},
            {"paused", match.paused}, {"decided", match.decided},
            {"boxes", match.boxes},   {"bombs", bombs},
            {"robots", robots}};
}

// The weapon object goes before the base weapon. With neither, the empty text becomes null in the
// JSON.
std::string weaponOf(const S_AbstractRobot& robot) {
    if (const S_AbstractWeapon* picked = robot.weaponObj()) {
        return std::string(itemClassOf(*picked)->name);
    }
    return robot.baseWeapon() ? "default" : "";
}

// The player must have a robot with a view and a model, since they are followed without a check.
RobotReport reportOf(const S_AbstractPlayer& player, bool human) {
    const S_AbstractRobot& robot = *player.robot;
    return {player.uiID,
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

std::string StateReport::json() const {
    const Json state{{"screens", screens},
                     {"stars", stars},
                     {"sounds", sounds},
                     {"match", match ? jsonOf(*match) : Json()}};
    return state.dump();
}

MatchReport reportOf(const S_GameController& game) {
    // Fills the first four fields in the order in which MatchReport declares them, so that order
    // must not change alone. A gameTime of 120 and a pastTime of 45 leave 75.
    MatchReport match{game.gameMode, GameModel::stages, game.currentLevel,
                      game.gameTime - game.pastTime};
    match.decided = game.isGameOver;
    // The engine is asked only when the game has started and is not over, so a decided match is
    // not reported as paused.
    match.paused = game.isGameStarted() && !game.isGameOver && game.gameEngine->gamePause();
    if (!game.map) {
        return match;
    }
    for (const auto& column : game.map->mapArr) {
        for (const S_Grid& grid : column) {
            match.boxes += grid.box && grid.box->isExist ? 1 : 0;
            // Adds the cell once for each bomb in it, so two bombs in one cell give two equal
            // entries.
            match.bombs.insert(match.bombs.end(), grid.bombArr.size(), {grid.x, grid.y});
        }
    }
    for (const S_AbstractPlayer* player : game.players) {
        if (player->robot) {
            const bool human = std::ranges::count(game.personalPlayers, player) > 0;
            match.robots.push_back(reportOf(*player, human));
        }
    }
    return match;
}

}  // namespace fuselo::drive
