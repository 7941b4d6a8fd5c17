/*
 * Lays a few pick-ups and then the coins on a loaded map, and wins the level once as many coins
 * have been counted as were laid. The count lives in the number store, while the total stays in
 * the mode. A coin drives the win: it raises the count through `setEatNum` and then calls
 * `judgeWin`. A death goes through `end` instead, which revives a computer player and loses the
 * level for a human.
 */
#include "legacy/gameengine/gameMode/PacManMode.h"

#include "foundation/GameModel.h"
#include "foundation/data/GameStage.h"
#include "legacy/gameengine/AIPlayer.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/PersonPlayer.h"
#include "legacy/gameengine/PersonRobot.h"
#include "legacy/items/ItemClass.h"
#include "legacy/maps/Map.h"
#include "legacy/maps/Scatter.h"
#include "legacy/ui/GameInterFace.h"
#include "platform/core/Chance.h"
#include "platform/storage/NumberStore.h"

namespace fuselo::legacy {
namespace {

constexpr int ITEM_COUNT = 4;
constexpr int POINTS_PER_COIN = 10;

/// The score flashes when no more coins than these are left.
constexpr int LAST_COINS = 15;

}  // namespace

void PacManMode::init() {
    AbstractGameMode::init();
    // Set after the base's `init`, so that this choice stands whatever the base has put there.
    game->allAttactRobot = isRobotOf<PersonRobot>;
}

void PacManMode::mapLoadOver() {
    shieldBeginners();
    // The pick-ups come before the coins. One made later on a coin's cell would displace that coin
    // without counting it, and the total could not be reached.
    for (const Cell cell : scatterOverQuarters(game->map->getAllEmptyPosition(), ITEM_COUNT)) {
        if (game->mapPropArr.empty()) {
            break;
        }
        makeItem(game, *pickAtRandom(game->mapPropArr), cell);
    }

    // The list is taken once, before the first coin lies down, so that the total and the number of
    // coins made are the same.
    const std::vector<Cell> coinCells = game->map->getAllEmptyPosition();
    coinTotal_ = static_cast<int>(coinCells.size());
    GameInterFace& panel = *game->interFace();
    for (int slot = 0; slot < GameModel::totalRobotsCount(); ++slot) {
        panel.setScore(slot, GameInterFace::NO_SCORE);
    }
    panel.scoreStr = "/" + std::to_string(coinTotal_);
    // With 100 coins this is 85, the count at which 15 are left. On a map with fewer than 15 coins
    // it is negative.
    game->textColNum = coinTotal_ - LAST_COINS;
    // The count is kept outside the mode, so it has to be set back to zero for a new level.
    setEatNum(0);
    for (const Cell cell : coinCells) {
        makeItem(game, "CoinProp", cell);
    }
}

void PacManMode::timePassed(int seconds) {
    if (isDropTime(seconds, SHORT_QUIET_SECONDS) &&
        GameModel::stages != GameStage::MAGIC_LIBRARY_STAGE) {
        game->map->createRamdonProp();
    }
}

void PacManMode::end() {
    if (game->gameOver) {
        return;
    }
    if (dynamic_cast<AIPlayer*>(game->deadRobotPlayer)) {
        reliveDeadPlayer();
    } else {
        game->deadRobotPlayer->deleteRobot();
        lose();
    }
}

int PacManMode::eatNum() const {
    return theNumberStore().get("eatNum");
}

void PacManMode::setEatNum(int count) {
    theNumberStore().set("eatNum", count);
    // The first human stands for the whole side here, so the list of humans must not be empty.
    game->personalPlayers.front()->setCoinsNum(count);
}

void PacManMode::judgeWin() {
    // The test is for equality, so it relies on the count rising by one at a time with a check
    // after each step.
    if (eatNum() == coinTotal_) {
        win();
    }
}

int PacManMode::measure(const AbstractPlayer& player) const {
    return player.coinsNum() * POINTS_PER_COIN;
}

}  // namespace fuselo::legacy
