/*
 * Settles a death by lives: a player with a life left is revived, and one without goes to `judge`,
 * which decides whether the level ends. Props are dropped when the map has loaded and again at the
 * drop times.
 */
#include "legacy/gameengine/gameMode/SoccerMode.h"

#include <algorithm>

#include "legacy/gameengine/AIPlayer.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/PersonPlayer.h"
#include "legacy/maps/Map.h"

namespace fuselo::legacy {
namespace {

bool isOut(const AbstractPlayer* player) {
    return player->life() <= 0;
}

}  // namespace

void SoccerMode::mapLoadOver() {
    game->map->createRamdonProp();
}

void SoccerMode::timePassed(int seconds) {
    if (isDropTime(seconds, SHORT_QUIET_SECONDS)) {
        dropProps();
    }
}

void SoccerMode::end() {
    AbstractPlayer* dead = game->deadRobotPlayer;
    // A player with 2 lives is revived after the first death with 1 left; the second leaves 0 and
    // is judged.
    dead->setLife(dead->life() - 1);
    if (isOut(dead)) {
        judge();
    } else {
        reliveDeadPlayer();
    }
}

void SoccerMode::judge() {
    if (game->gameOver) {
        return;
    }
    // One human without lives is enough to lose, but a win needs all computer players out. Until
    // then a computer player that is out is simply not revived.
    if (dynamic_cast<PersonPlayer*>(game->deadRobotPlayer)) {
        lose();
    } else if (std::ranges::all_of(game->aiPlayers, isOut)) {
        win();
    }
}

}  // namespace fuselo::legacy
