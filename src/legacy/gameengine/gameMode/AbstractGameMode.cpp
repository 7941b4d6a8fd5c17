/*
 * Gives the modes with computer robots their pool, timed drops, revivals and scoring.
 * `judgeHandler` compares the rankings and picks `winHandler` or `loseHandler`, which both score
 * the level before `overInit`. Derived modes change the outcome mainly through `measure` and
 * `ranking`, while the results are kept in the players and the `Game`.
 */
#include "legacy/gameengine/gameMode/AbstractGameMode.h"

#include <algorithm>

#include "foundation/GameConfig.h"
#include "foundation/GameModel.h"
#include "foundation/Trace.h"
#include "foundation/data/Difficulty.h"
#include "foundation/data/GameStage.h"
#include "foundation/utils/XmlManager.h"
#include "legacy/gameengine/AIPlayer.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/PersonPlayer.h"
#include "legacy/gameengine/ReliveThread.h"
#include "legacy/items/ItemClass.h"
#include "legacy/maps/Map.h"
#include "platform/core/Chance.h"
#include "platform/core/Strings.h"

namespace fuselo::legacy {
namespace {

constexpr int OUTFITS = 7;
constexpr int DROP_PERIOD_SECONDS = 15;
constexpr int POINTS_PER_SCORE = 100;

/// The weights of a mode's node, in the order of the pool. Each but this one names its class.
constexpr std::string_view ANY_RIDE = "Vehicle";
constexpr std::string_view POOL_ENTRIES[] = {
    "NumProp",       "PowProp",           "SpeedProp",          "LifeProp",   "ShieldProp",
    "BombShoesProp", "InvincibilityProp", "LaserGunProp",       "FlamerProp", "HammerProp",
    "ShotGunProp",   "LandmineProp",      "TripleShootGunProp", "BoxingProp", ANY_RIDE,
    "Bomb",          "CoinProp"};

// An arena without rides of its own falls through to all four, so the list is never empty and
// `pickAtRandom` has something to choose from.
std::vector<std::string_view> ridesOf(std::string_view arena) {
    if (arena == GameStage::ZOO_STAGE) {
        return {"HorseProp", "DragonProp"};
    }
    if (arena == GameStage::CANDY_FACTORY_STAGE || arena == GameStage::CINEMA_STAGE) {
        return {"MotoCycleProp", "CarProp"};
    }
    if (arena == GameStage::BIRTHDAY_PARTY_STAGE || arena == GameStage::MAGIC_LIBRARY_STAGE) {
        return {"HorseProp", "MotoCycleProp"};
    }
    if (arena == GameStage::LUXURY_STORES_STAGE) {
        return {"CarProp"};
    }
    return {"CarProp", "HorseProp", "MotoCycleProp", "DragonProp"};
}

}  // namespace

void AbstractGameMode::init() {
    ModeRules::init();
    // The wait is looked up by difficulty and then by the match's mode, once per match.
    // `reliveDeadPlayer` hands this value to each `ReliveThread`.
    reliveSeconds_ =
        XmlManager::xml().child("reborn").child(GameModel::difficulty).number(game->gameMode);
    Trace("复活时间：", reliveSeconds_);
}

std::vector<std::string> AbstractGameMode::namesIn(const XmlElement& list) const {
    return XmlManager::nameList(list.text());
}

ModeRules::Pool AbstractGameMode::buildPool() const {
    const auto rides = ridesOf(GameModel::stages);
    Pool pool;
    for (const std::string_view entry : POOL_ENTRIES) {
        // Copies are added one at a time so that a ride is drawn anew for each. A "Vehicle" weight
        // of 0.03 gives three draws, and in the zoo they may mix horses and dragons.
        for (int copy = copiesOf(entry); copy > 0; --copy) {
            addCopies(pool, entry == ANY_RIDE ? pickAtRandom(rides) : entry, 1);
        }
    }
    return pool;
}

AIPlayer* AbstractGameMode::createAIPlayer() {
    const int clothId = randomIndex(OUTFITS);
    const int hatId = randomIndex(OUTFITS);
    // A mode whose shared profiles do not suit this engine names its own under `earlierAi`.
    const XmlElement& own = node().child("earlierAi");
    const XmlElement& lists = own ? own : node().child("ai");
    // The chosen list holds one text per difficulty, with the profile names separated by bars. One
    // of them is drawn for each new computer player.
    const auto profiles = split(lists.child(GameModel::difficulty).text(), '|');
    return game->makeForGame<AIPlayer>(game, clothId, pickAtRandom(profiles), hatId);
}

bool AbstractGameMode::isDropTime(int seconds, int quietSeconds) {
    // The quiet time itself is excluded. With 45 quiet seconds the 45th is skipped and the first
    // drop comes at 60, while with 10 it comes at 15.
    return seconds > quietSeconds && seconds % DROP_PERIOD_SECONDS == 0;
}

void AbstractGameMode::timePassed(int seconds) {
    if (isDropTime(seconds, LONG_QUIET_SECONDS)) {
        const bool handsOutItsOwn = GameModel::stages == GameStage::CANDY_FACTORY_STAGE ||
                                    GameModel::stages == GameStage::MAGIC_LIBRARY_STAGE;
        // This drop still gives the magic library one pick-up, whereas `dropProps` gives that
        // arena none.
        game->map->createRamdonProp(handsOutItsOwn ? 1 : 2);
    }
}

void AbstractGameMode::dropProps() {
    if (GameModel::stages != GameStage::MAGIC_LIBRARY_STAGE) {
        game->map->createRamdonProp(GameModel::stages == GameStage::CANDY_FACTORY_STAGE ? 1 : 2);
    }
}

void AbstractGameMode::reliveDeadPlayer() {
    if (!game->gameOver) {
        game->make<ReliveThread>(game, game->deadRobotPlayer, reliveSeconds_);
    }
}

void AbstractGameMode::judgeTarget() {
    if (game->gameOver) {
        return;
    }
    for (const AbstractPlayer* player : game->players) {
        const GameResult result = game->judgeGameWin(player);
        if (result != GameResult::NONE_YET) {
            result == GameResult::WIN ? win() : lose();
            return;
        }
    }
}

void AbstractGameMode::shieldBeginners() {
    if (game->gameDiff != Difficulty::EASY) {
        return;
    }
    for (int slot = 0; slot < game->playerCount; ++slot) {
        // The slot number indexes the table of start positions, so `playerCount` must not exceed
        // its length.
        makeItem(game, "ShieldProp", GameConfig::ROBOT_ARCADE_POSITION[slot]);
    }
}

int AbstractGameMode::measure(const AbstractPlayer& player) const {
    return player.levelPoint() * POINTS_PER_SCORE;
}

int AbstractGameMode::ranking(const AbstractPlayer& player) const {
    return player.levelPoint();
}

// `levelPoint` is the raw score that the default `measure` reads, and it is overwritten here with
// the points. A raw score of 3 on a lost level becomes 300, so with that `measure` a second call
// would count 30000. Score each level once.
void AbstractGameMode::countScore(bool won) {
    for (PersonPlayer* player : game->personalPlayers) {
        player->setModePoint(measure(*player));
        if (won) {
            awardBonuses(*player);
        } else {
            // The sum below takes in both bonuses, so a loss must clear what an earlier win left
            // in them.
            player->setTimePoint(0);
            player->diffiPoint = 0;
        }
        player->setLevelPoint(player->modePoint() + player->diffiPoint + player->timePoint());
        player->setTotalPoint(player->totalPoint() + player->levelPoint());
    }
}

void AbstractGameMode::judgeHandler() {
    // Only a strictly higher computer ranking beats a human, so a tie is won. A human with 3
    // against computers with 3 and 2 wins, but loses if one of them has 4.
    const bool won = std::ranges::any_of(game->personalPlayers, [this](const PersonPlayer* human) {
        return std::ranges::none_of(game->aiPlayers, [&](const AIPlayer* computer) {
            return ranking(*computer) > ranking(*human);
        });
    });
    won ? winHandler() : loseHandler();
}

void AbstractGameMode::winHandler() {
    countScore(true);
    // `GameModel::levels` caps the level number, so winning the last level leaves it unchanged.
    if (game->currentLevel < GameModel::levels) {
        ++game->currentLevel;
    }
    game->overInit();
}

void AbstractGameMode::loseHandler() {
    countScore(false);
    // A lost level costs each human a life, whatever their own score was.
    for (PersonPlayer* player : game->personalPlayers) {
        player->setLife(player->life() - 1);
    }
    game->overInit();
}

}  // namespace fuselo::legacy
