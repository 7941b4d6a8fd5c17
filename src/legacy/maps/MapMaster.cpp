/*
 * Turns the chances written into the map's cells into boxes, and later decides what a broken box
 * leaves behind. The layout fills the grid through the setters first; createBoxes then starts a
 * timer that builds one row per tick and reads a cell's chances only when its row comes up. Frame
 * numbers are worked out from beginNum, fixedPropNum and unfixedPropNum, so those must be set
 * before the first tick. Drops share the two counters and the pool behind propArr, which dropProp
 * may shrink.
 */
#include "legacy/maps/MapMaster.h"

#include "foundation/GameModel.h"
#include "foundation/data/GameMode.h"
#include "foundation/data/GameStage.h"
#include "foundation/utils/XmlManager.h"
#include "legacy/gameengine/Game.h"
#include "legacy/items/ItemClass.h"
#include "legacy/maps/Box.h"
#include "legacy/maps/Map.h"
#include "legacy/maps/mapData/AbstractMapSet.h"
#include "platform/core/Chance.h"

namespace fuselo::legacy {

namespace {

constexpr double ROW_MILLISECONDS = 100;
constexpr double DEFAULT_PROP_CHANCE = 0.6;
constexpr int CENTRE_FRAME_OFFSET = 23;
constexpr int AREAS = 4;
constexpr int DESIGNS_PER_AREA = 2;

// A tuned value of 0 counts as not set and gives 0.6. The constructor reads this once, so a later
// change of difficulty leaves propProb as it is.
double tunedPropChance() {
    const double chance = XmlManager::xml().child("propProp").number(GameModel::difficulty);
    return chance != 0 ? chance : DEFAULT_PROP_CHANCE;
}

/// One of `count` frames from `base`.
int setRadomNum(int count, int base) {
    return base + randomIndex(count);
}

/// The dragon is a ride too, but has no cap.
bool isCappedRide(const PickUpClass* itemClass) {
    return itemClass->name == "MotoCycleProp" || itemClass->name == "CarProp" ||
           itemClass->name == "HorseProp";
}

bool countsAsDrop(const PickUpClass* itemClass) {
    return itemClass->name != "Bomb" && itemClass->name != "CoinProp";
}

}  // namespace

MapMaster::MapMaster(Game* game) : propProb(tunedPropChance()), game_(game), map_(game->map) {}

void MapMaster::setFixedProb(Cell cell, double chance, int design) {
    Grid& grid = map_->getGrid(cell);
    grid.fixedBox = chance;
    grid.fixedBoxMc = design;
}

void MapMaster::setUnfixedProb(Cell cell, double chance, int area) {
    Grid& grid = map_->getGrid(cell);
    grid.unfixedBox = chance;
    grid.area = area;
}

void MapMaster::setNull(Cell cell, double chance) {
    map_->getGrid(cell).allNull = chance;
}

// The cell still gets its box although allNull becomes 1, because buildCell looks at midBox before
// it draws.
void MapMaster::setMidBox(Cell cell, bool visible) {
    Grid& grid = map_->getGrid(cell);
    grid.allNull = 1;
    grid.midBox = visible ? MidBox::VISIBLE : MidBox::HIDDEN;
}

void MapMaster::setCheckPoint(CheckPoint* checkPoint) {
    map_->setCheckPoint(checkPoint);
}

const std::vector<CheckPoint*>& MapMaster::getCheckPoint() const {
    return map_->checkPoint;
}

void MapMaster::setBoxVisible(Cell cell, bool visible) {
    if (Box* box = map_->getBox(cell)) {
        box->setVisible(visible);
    }
}

// Cancelling first means that a second call starts again from row 0 instead of running two timers
// over the same row_.
void MapMaster::createBoxes() {
    row_ = 0;
    timer_.cancel();
    timer_ = setInterval(ROW_MILLISECONDS, {this, &MapMaster::buildRow});
}

// The end is noticed one tick after the last row was built, so the reported progress starts at 0
// and stays just below 1.
void MapMaster::buildRow() {
    if (row_ == GameConfig::MAP_HEIGHT) {
        timer_.cancel();
        game_->mapLoadComplete();
        return;
    }
    game_->mapProgress(static_cast<double>(row_) / GameConfig::MAP_HEIGHT);
    for (int column = 0; column < GameConfig::MAP_WIDTH; ++column) {
        buildCell({column, row_});
    }
    ++row_;
}

void MapMaster::buildCell(Cell cell) {
    const Grid& grid = map_->getGrid(cell);
    if (grid.midBox != MidBox::NONE) {
        game_->make<Box>(game_, beginNum + CENTRE_FRAME_OFFSET, cell, false);
        setBoxVisible(cell, grid.midBox == MidBox::VISIBLE);
        return;
    }

    // The three chances are stacked: no box, then a fixed one, then a breakable one.
    const double drawn = randomReal();
    const double fixedEnd = grid.allNull + grid.fixedBox;
    // With allNull and fixedBox at 0 and unfixedBox at 0.8, a draw of 0.5 makes a breakable box
    // and one of 0.9 leaves the cell empty.
    if (drawn > grid.allNull && drawn < fixedEnd) {
        const int frame = grid.fixedBoxMc == Grid::RANDOM_DESIGN
                              ? setRadomNum(fixedPropNum, beginNum)
                              : beginNum - 1 + grid.fixedBoxMc;
        game_->make<Box>(game_, frame, cell, false);
    } else if (drawn > fixedEnd && drawn < fixedEnd + grid.unfixedBox) {
        if (const auto frame = breakableFrame(grid.area)) {
            game_->make<Box>(game_, *frame, cell, true);
        }
    }
}

// The city uses any of its breakable designs, whatever the area or mode. No frame means that the
// caller builds no box.
std::optional<int> MapMaster::breakableFrame(int area) const {
    const int firstBreakable = beginNum + fixedPropNum;
    if (game_->worldSet && game_->worldSet->mapName == GameStage::CITY_STAGE) {
        return setRadomNum(unfixedPropNum, firstBreakable);
    }
    const bool onlyTreasure = GameModel::gameMode == GameMode::BLOCK_HIT_MODE;
    if (area == Grid::NO_AREA && !onlyTreasure && !unfixedFrameArr.empty()) {
        return firstBreakable - 1 + pickAtRandom(unfixedFrameArr);
    }
    if (area < 1 || area > AREAS) {
        return std::nullopt;
    }
    // Area 1 gives beginNum + 3 or + 4, and area 4 gives beginNum + 9 or + 10.
    return onlyTreasure ? Box::TREASURE_FRAME
                        : setRadomNum(DESIGNS_PER_AREA, beginNum + 1 + DESIGNS_PER_AREA * area);
}

void MapMaster::buildRanUnFixBox(Cell cell) {
    game_->make<Box>(game_, setRadomNum(unfixedPropNum, beginNum + fixedPropNum), cell, true);
}

// Bombs and coins don't add to propCurrent_, but they stop dropping too once the cap is reached.
void MapMaster::dropProp(Cell cell) {
    if (propCurrent_ >= propTotal_ || randomReal() >= propProb || !propArr || propArr->empty()) {
        return;
    }
    const PickUpClass* itemClass = pickAtRandom(*propArr);
    if (isCappedRide(itemClass)) {
        if (vehicleNum <= 0) {
            // With vehicleNum at 4, four capped rides drop. The next one drawn takes all of them
            // out of the pool, and this box leaves nothing.
            std::erase_if(*propArr, isCappedRide);
            return;
        }
        --vehicleNum;
    }
    makeItem(game_, *itemClass, cell);
    if (countsAsDrop(itemClass)) {
        ++propCurrent_;
    }
}

void MapMaster::dispose() {
    timer_.cancel();
}

}  // namespace fuselo::legacy
