/*
 * Reads a layout clip cell by cell and passes the meaning of each code on to the box builder, or
 * makes a tile for it. The constructor draws the level's designs and lists the layout steps;
 * data() picks one of these by mode, and running it loads the clip and scans it. Subclasses join
 * in through placeCentre, placeTile and finishScan, which runs once every cell has been read.
 */
#include "legacy/maps/mapData/AbstractMapData.h"

#include <numeric>

#include "foundation/GameModel.h"
#include "foundation/data/GameMode.h"
#include "foundation/utils/MathTool.h"
#include "legacy/gameengine/Game.h"
#include "legacy/maps/MapMaster.h"
#include "legacy/maps/mapData/Layouts.h"
#include "legacy/maps/platform/Hazards.h"
#include "platform/core/Chance.h"
#include "platform/core/Error.h"
#include "platform/core/Strings.h"

namespace fuselo::legacy {

namespace {

constexpr int DESIGNS_PER_LEVEL = 2;
constexpr int NORMAL_STAGES = 3;
constexpr int PAC_MAN_STAGES = 3;
constexpr int SHORTEST_ERUPT_SECONDS = 5;
constexpr int LONGEST_ERUPT_SECONDS = 15;

}  // namespace

AbstractMapData::AbstractMapData(MapMaster* mapMaster, Game* game, std::string_view arena,
                                 const std::vector<int>& fixedDesigns, int breakableDesigns)
    : game_(game), mapMaster_(mapMaster), arena_(arena) {
    dataArr_ = {normalStep(1), normalStep(2), normalStep(3), {this, &AbstractMapData::pacManData}};

    std::vector<int> breakables(breakableDesigns);
    std::iota(breakables.begin(), breakables.end(), 1);
    mapMaster->unfixedFrameArr = sampleAtRandom(breakables, DESIGNS_PER_LEVEL);
    fixedArr_ = sampleAtRandom(fixedDesigns, DESIGNS_PER_LEVEL);
}

// The two special modes are counted from the end of the list, so a step appended by a subclass
// shifts them. With the four steps set here, pac-man mode gets stage 3 and soccer mode gets
// pacManData; with a fifth, they get pacManData and the fifth.
Handler AbstractMapData::data() const {
    if (GameModel::gameMode == GameMode::PAC_MAN_MODE) {
        return dataArr_[dataArr_.size() - 2];
    }
    if (GameModel::gameMode == GameMode::SOCCER_MODE) {
        return dataArr_.back();
    }
    return dataArr_[randomIndex(NORMAL_STAGES)];
}

// The number is stored before the scan because finishScan may need it. The clip is loaded only
// when the step runs, and the step must not outlive this object.
Handler AbstractMapData::normalStep(int number) {
    return {this, [this, number] {
                stageNumber_ = number;
                setData(*Layouts::load(concat(arena_, "Stage", std::to_string(number))));
            }};
}

void AbstractMapData::pacManData() {
    const int number = MathTool::randomInt(1, PAC_MAN_STAGES);
    setDataByPacMan(*Layouts::load(concat(arena_, "Stage_PacMan_", std::to_string(number))));
}

void AbstractMapData::scan(const Clip& layout, bool withBreakables) {
    // Set before any cell is read, since fail() names the layout by it.
    layoutName_ = layout.name();
    for (int x = 0; x < GameConfig::MAP_WIDTH; ++x) {
        for (int y = 0; y < GameConfig::MAP_HEIGHT; ++y) {
            readCell(Layouts::codeAt(layout, {x, y}), {x, y}, withBreakables);
        }
    }
    finishScan();
}

void AbstractMapData::readCell(const std::string& code, Cell cell, bool withBreakables) {
    const bool varies = secondPart(code) == "r";
    // This test has to come before the one for "fixedProp", which is also found inside
    // "unfixedProp".
    if (contains(code, "unfixedProp")) {
        if (!withBreakables) {
            mapMaster_->setNull(cell, nullNum);
        } else if (varies) {
            mapMaster_->setUnfixedProb(cell, unfixNum);
        }
    } else if (contains(code, "fixedProp")) {
        // A code ending in "_r" draws one of the level's two fixed designs for each cell; the
        // others all share the first.
        mapMaster_->setFixedProb(cell, fixNum, varies ? pickAtRandom(fixedArr_) : fixedArr_[0]);
    } else if (code == "centerProp") {
        placeCentre(cell);
    } else if (code == "holdProp") {
        // Tried last, as it may make an object. Codes that nobody claims become empty cells.
        mapMaster_->setMidBox(cell);
    } else if (!placeTile(code, cell)) {
        mapMaster_->setNull(cell, nullNum);
    }
}

void AbstractMapData::placeCentre(Cell cell) {
    mapMaster_->setMidBox(cell, true);
}

bool AbstractMapData::placeTile(const std::string& code, Cell cell) {
    if (code != "lavaOrgan") {
        return false;
    }
    auto* organ = game_->make<LavaOrgan>(game_, cell);
    organ->setEruptDelay(MathTool::randomInt(SHORTEST_ERUPT_SECONDS, LONGEST_ERUPT_SECONDS));
    return true;
}

// Gives "r" for "unfixedProp_r" and an empty string for "holdProp"; later parts are ignored.
std::string AbstractMapData::secondPart(const std::string& code) {
    const std::vector<std::string> parts = split(code, '_');
    return parts.size() > 1 ? parts[1] : std::string();
}

// Only the direction's name is put into lower case, so "toyHand_left" can match but "toyHand_Left"
// fails.
Direction AbstractMapData::directionOf(const std::string& code) const {
    for (const Direction direction : FOUR_DIRECTIONS) {
        if ("_" + secondPart(code) == toLower(std::string(nameOf(direction)))) {
            return direction;
        }
    }
    fail(concat("'", code, "' names no direction"));
}

void AbstractMapData::fail(const std::string& problem) const {
    throw DataError(layoutName_, 0, problem);
}

}  // namespace fuselo::legacy
