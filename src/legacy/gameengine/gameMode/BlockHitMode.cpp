#include "legacy/gameengine/gameMode/BlockHitMode.h"

#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/PersonPlayer.h"
#include "legacy/gameengine/PersonRobot.h"
#include "legacy/maps/Map.h"

namespace fuselo::legacy {
namespace {

constexpr int COINS_TO_WIN = 10;
constexpr int BOX_PERIOD_SECONDS = 5;

}  // namespace

void BlockHitMode::init() {
    AbstractGameMode::init();
    game->allAttactRobot = isRobotOf<PersonRobot>;
}

void BlockHitMode::mapLoadOver() {
    // Each level is a race to ten coins of its own: coins kept from the level before would pass
    // the tenth, and the level could no longer be won.
    for (AbstractPlayer* player : game->players) {
        player->setCoinsNum(0);
    }
    game->map->createTreasureBoxes();
}

void BlockHitMode::timePassed(int /*seconds*/) {
    if (++blockCreateTime_ == BOX_PERIOD_SECONDS) {
        blockCreateTime_ = 0;
        game->map->createTreasureBoxes();
    }
}

void BlockHitMode::end() {
    AbstractPlayer* dead = game->deadRobotPlayer;
    dead->setLife(dead->life() - 1);
    if (dead->life() > 0) {
        reliveDeadPlayer();
    }
}

void BlockHitMode::judgeWin() {
    for (const AbstractPlayer* player : game->players) {
        if (player->coinsNum() == COINS_TO_WIN) {
            dynamic_cast<const PersonPlayer*>(player) ? win() : lose();
        }
    }
}

}  // namespace fuselo::legacy
