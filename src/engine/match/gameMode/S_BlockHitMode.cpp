/*
 * Keeps a supply of treasure boxes going and uses modePoint as each player's coin count. The tick
 * of each second leads to waves, a death turns some coins back into pick-ups, and judgeWin looks
 * for a robot whose player has enough.
 */
#include "engine/match/gameMode/S_BlockHitMode.h"

#include <algorithm>

#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/S_AbstractPlayer.h"
#include "engine/gameEngine/robot/S_PersonRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/items/ItemClass.h"
#include "engine/items/S_AbstractItem.h"
#include "engine/maps/S_MapManager.h"
#include "engine/maps/S_TreasureBox.h"
#include "engine/match/S_GameController.h"
#include "platform/core/Chance.h"
#include "platform/core/Strings.h"
#include "platform/formats/Xml.h"
#include "shell/vexaSystemTool/Award_HighScore.h"

namespace fuselo {

namespace {

constexpr int BOX_NUM = 5;
constexpr int MAX_TREASURE_BOXES = 15;
constexpr int FIRST_WAVE_HEAD_START_SECONDS = 5;
constexpr int COINS_TO_WIN = 10;
constexpr int COINS_LOST_AT_DEATH = 2;
constexpr double COIN_FLIGHT_SECONDS = 1;

}  // namespace

void S_BlockHitMode::init() {
    S_AbstractGameMode::init();
    const XmlElement& node = modeData();
    const std::string interval = node.child("boxBorn").child(game_->gameDifficulty).text();
    // A missing or unreadable interval becomes 0, which brings a wave every second; fractions are
    // cut off.
    boxBornSeconds_ = static_cast<int>(parseNumber(interval).value_or(0));
    coinPt_ = node.number("coinPt");
    bombPt_ = node.number("bombPt");
    superBombPt_ = node.number("superBombPt");
    game_->allAttackRobot = AttackedRobots::Persons;
}

void S_BlockHitMode::mapLoadOver() {
    giveEasyShields();
    // The count starts part-way: with an interval of 12, the first wave comes after 7 seconds and
    // the later ones every 12.
    blockCreateSeconds_ = FIRST_WAVE_HEAD_START_SECONDS;
}

void S_BlockHitMode::timePassed(int /*seconds*/) {
    if (++blockCreateSeconds_ >= boxBornSeconds_) {
        blockCreateSeconds_ = 0;
        createWave();
    }
}

std::vector<Cell> S_BlockHitMode::drawFreeCells(int count) const {
    // Ice is reserved, so it is never among them.
    return sampleAtRandom(S_AbstractMoveObject::getAllEmptyPositions(game_->map), count);
}

void S_BlockHitMode::createWave() {
    // With 13 boxes standing, a wave adds 2 instead of 5, so it does not pass the maximum.
    const int room = MAX_TREASURE_BOXES - game_->mapManager->treasureBox;
    for (const Cell cell : drawFreeCells(std::min(BOX_NUM, room))) {
        game_->make<S_TreasureBox>(game_, cell, coinPt_, bombPt_, superBombPt_);
    }
}

void S_BlockHitMode::end() {
    scatterCoins(*game_->deadRobotPlayer);
    reliveDeadRobot();
}

void S_BlockHitMode::scatterCoins(S_AbstractPlayer& player) {
    // A player with one coin loses that one, and a player with none scatters nothing.
    const auto cells = drawFreeCells(std::min(COINS_LOST_AT_DEATH, player.modePoint()));
    if (cells.empty()) {
        return;
    }
    // Charges for the cells actually drawn: if only one is free, the death costs one coin, and the
    // number taken matches the number thrown.
    player.setModePoint(player.modePoint() - static_cast<int>(cells.size()));
    const Point origin = cornerOf(player.robot->view->cell());
    for (const Cell cell : cells) {
        makeItem(game_, "S_TreasureProp", cell)->throwFrom(origin, COIN_FLIGHT_SECONDS);
    }
}

void S_BlockHitMode::judgeWin() {
    const auto richest = std::ranges::find_if(game_->robots, [](const S_AbstractRobot* robot) {
        return robot->player->modePoint() >= COINS_TO_WIN;
    });
    // The end check has to come before the iterator is read below. Once the level is over, further
    // coins decide nothing.
    if (game_->isGameOver || richest == game_->robots.end()) {
        return;
    }
    if (dynamic_cast<S_PersonRobot*>(*richest)) {
        win();
        Award_HighScore::instance().submitAchievement("Coin collector");
    } else {
        lose();
    }
}

}  // namespace fuselo
