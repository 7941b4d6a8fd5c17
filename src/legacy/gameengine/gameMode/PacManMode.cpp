#include "legacy/gameengine/gameMode/PacManMode.h"

#include <algorithm>

#include "foundation/GameConfig.h"
#include "foundation/GameModel.h"
#include "foundation/data/GameStage.h"
#include "legacy/gameengine/AIPlayer.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/PersonPlayer.h"
#include "legacy/gameengine/PersonRobot.h"
#include "legacy/items/ItemClass.h"
#include "legacy/maps/Map.h"
#include "legacy/ui/GameInterFace.h"
#include "platform/core/Chance.h"
#include "platform/storage/NumberStore.h"

namespace fuselo::legacy {
namespace {

constexpr int ITEM_COUNT = 4;
constexpr int POINTS_PER_COIN = 10;

/// The score flashes when no more coins than these are left.
constexpr int LAST_COINS = 15;

int quarterOf(Cell cell) {
    return (cell.x >= GameConfig::MAP_WIDTH / 2 ? 1 : 0) +
           (cell.y >= GameConfig::MAP_HEIGHT / 2 ? 2 : 0);
}

bool touches(Cell a, Cell b) {
    return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}

}  // namespace

void PacManMode::init() {
    AbstractGameMode::init();
    game->allAttactRobot = isRobotOf<PersonRobot>;
}

void PacManMode::mapLoadOver() {
    shieldBeginners();
    for (const Cell cell : itemPosSetting()) {
        if (game->mapPropArr.empty()) {
            break;
        }
        makeItem(game, *pickAtRandom(game->mapPropArr), cell);
    }

    const std::vector<Cell> coinCells = game->map->getAllEmptyPosition();
    coinTotal_ = static_cast<int>(coinCells.size());
    GameInterFace& panel = *game->interFace();
    for (int slot = 0; slot < GameModel::totalRobotsCount(); ++slot) {
        panel.setScore(slot, GameInterFace::NO_SCORE);
    }
    panel.scoreStr = "/" + std::to_string(coinTotal_);
    game->textColNum = coinTotal_ - LAST_COINS;
    setEatNum(0);
    for (const Cell cell : coinCells) {
        makeItem(game, "CoinProp", cell);
    }
}

std::vector<Cell> PacManMode::itemPosSetting() const {
    std::vector<std::vector<Cell>> quarters(ITEM_COUNT);
    for (const Cell cell : game->map->getAllEmptyPosition()) {
        quarters[quarterOf(cell)].push_back(cell);
    }
    std::vector<Cell> chosen;
    while (!quarters.empty()) {
        std::vector<Cell> cells = takeAtRandom(quarters);
        for (const Cell taken : chosen) {
            std::erase_if(cells, [taken](Cell cell) { return touches(cell, taken); });
        }
        if (!cells.empty()) {
            chosen.push_back(pickAtRandom(cells));
        }
    }
    return chosen;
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
    game->personalPlayers.front()->setCoinsNum(count);
}

void PacManMode::judgeWin() {
    if (eatNum() == coinTotal_) {
        win();
    }
}

int PacManMode::measure(const AbstractPlayer& player) const {
    return player.coinsNum() * POINTS_PER_COIN;
}

}  // namespace fuselo::legacy
