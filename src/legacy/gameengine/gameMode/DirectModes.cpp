/*
 * Fills the pools and counts the points of the modes without computer players. `DirectMode` builds
 * its pool from the weights of the mode's node, while `WaterMode` and `SpeedMode` use fixed
 * numbers of copies. Scoring goes through `countScore`, which takes each mode's own `measure` and
 * adds the bonuses of a won level.
 */
#include "legacy/gameengine/gameMode/DirectModes.h"

#include "foundation/GameConfig.h"
#include "foundation/GameModel.h"
#include "foundation/data/GameStage.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/PersonPlayer.h"
#include "legacy/maps/Map.h"
#include "platform/core/Chance.h"
#include "platform/core/Strings.h"
#include "platform/formats/Xml.h"

namespace fuselo::legacy {
namespace {

constexpr int POINTS_PER_CHECKPOINT = 1000;
constexpr int POINTS_PER_COIN = 100;
constexpr int POINTS_PER_PAINTED_CELL = 20;

/// The weights of a mode's node, in the order of the pool. Each but this one names its class.
constexpr std::string_view TRIPLE_GUN = "NinjialProp";
constexpr std::string_view POOL_ENTRIES[] = {
    "NumProp",       "PowProp",           "SpeedProp",    "LifeProp",   "ShieldProp",
    "BombShoesProp", "InvincibilityProp", "LaserGunProp", "FlamerProp", "HammerProp",
    "GrenadeProp",   "LauncherProp",      TRIPLE_GUN,     "BoxingProp"};

// An arena that is not listed here gets no ride in its pool.
constexpr std::pair<std::string_view, std::string_view> RIDE_BY_ARENA[] = {
    {GameStage::EGYPT_STAGE, "MotoCycleProp"}, {GameStage::MYSTERIOUS_STAGE, "DragonProp"},
    {GameStage::CAVERN_STAGE, "DragonProp"},   {GameStage::BASKETBALL_STAGE, "HorseProp"},
    {GameStage::WEDDING_STAGE, "HorseProp"},   {GameStage::RESTAURANT_STAGE, "CarProp"}};

}  // namespace

void DirectMode::end() {
    if (!game->gameOver) {
        game->deadRobotPlayer->robotRelive();
    }
}

void DirectMode::countScore(bool won) {
    for (PersonPlayer* player : game->personalPlayers) {
        player->setModePoint(measure(*player));
        if (won) {
            awardBonuses(*player);
        }
        player->setTotalPoint(player->totalPoint() + player->diffiPoint + player->timePoint() +
                              player->modePoint());
    }
}

ModeRules::Pool DirectMode::buildPool() const {
    Pool pool;
    for (const std::string_view entry : POOL_ENTRIES) {
        // The tuning node keeps this weight under another name than the class, so the weight is
        // looked up by `entry` and the copies are added under the class name.
        addCopies(pool, entry == TRIPLE_GUN ? "TripleShootGunProp" : entry, copiesOf(entry));
    }
    for (const auto& [arena, ride] : RIDE_BY_ARENA) {
        if (arena == GameModel::stages) {
            // The ride's weight stands under "Vehicle". A weight of 0.05 in the cavern adds five
            // dragons.
            addCopies(pool, ride, copiesOf("Vehicle"));
        }
    }
    return pool;
}

std::vector<std::string> DirectMode::namesIn(const XmlElement& list) const {
    // Names are cut at commas only, and `classesIn` leaves out a name for which `getClassByName`
    // returns null.
    return split(list.text(), ',');
}

ModeRules::Pool WaterMode::buildPool() const {
    Pool pool;
    for (const std::string_view name : {"FlamerProp", "LaserGunProp", "GrenadeProp", "LauncherProp",
                                        "ShotGunProp", "SpeedProp"}) {
        // Three copies of each of six classes make a pool of 18, whatever weights the mode's node
        // holds.
        addCopies(pool, name, 3);
    }
    return pool;
}

int WaterMode::measure(const AbstractPlayer& player) const {
    return player.killNum() * GameConfig::ROBOT_POINT;
}

/// Unlike its siblings, this mode also turns the level's score into points.
void WaterMode::countScore(bool won) {
    for (PersonPlayer* player : game->personalPlayers) {
        player->setModePoint(measure(*player));
        // The bonuses join the sum only after a win. With 600 mode points a loss adds 600, while a
        // win with bonuses of 50 and 300 adds 950.
        int points = player->modePoint();
        if (won) {
            awardBonuses(*player);
            points += player->diffiPoint + player->timePoint();
        }
        player->setLevelPoint(points);
        player->setTotalPoint(player->totalPoint() + points);
    }
}

ModeRules::Pool SpeedMode::buildPool() const {
    Pool pool;
    addCopies(pool, "FlamerProp", 3);
    addCopies(pool, "LaserGunProp", 3);
    addCopies(pool, "ShotGunProp", 2);
    return pool;
}

void SpeedMode::end() {
    game->deadRobotPlayer->reStartRobot();
    // The keys are set after the restart because the robot has been replaced by a new one.
    game->setKeys();
}

int SpeedMode::measure(const AbstractPlayer& player) const {
    return player.killNum() * GameConfig::ROBOT_POINT + player.scoreData() * POINTS_PER_CHECKPOINT;
}

void CollectMode::timePassed(int seconds) {
    const XmlElement& drops = node().child("coinsGenerate");
    const int periodSeconds = drops.integer("time");
    // The test for zero keeps the remainder from dividing by zero, and such a period leaves only
    // the fall in the first second.
    if (seconds == 1 || (periodSeconds != 0 && seconds % periodSeconds == 0)) {
        // The added 1 gives at least one coin even when the draw is 0. With a `num` of 5, a draw
        // of 0.5 makes 3.5, which is cut to 3 coins.
        game->map->createCoins(static_cast<int>(randomReal() * drops.integer("num") + 1));
    }
}

int CollectMode::measure(const AbstractPlayer& player) const {
    return player.coinsNum() * POINTS_PER_COIN;
}

int PaintingMode::measure(const AbstractPlayer& player) const {
    return player.paintedNum() * POINTS_PER_PAINTED_CELL;
}

}  // namespace fuselo::legacy
