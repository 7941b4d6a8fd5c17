#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/Direction.h"
#include "platform/core/Callback.h"

namespace fuselo {
class Clip;
}

namespace fuselo::legacy {

class Game;
class MapMaster;

/// Turns one of an arena's layouts into the level's grid: it tells the box builder each cell's
/// chances and makes the centre piece and the tiles. Each level uses only two of the arena's fixed
/// designs and two of its breakable ones.
class AbstractMapData : public Object {
public:
    /// The layout step for the mode being played.
    Handler data() const;

    /// Reads a layout clip; the pac-man scan leaves out the breakable boxes. A layout that makes no
    /// sense is a `DataError` that names it.
    void setData(const Clip& layout) { scan(layout, true); }
    void setDataByPacMan(const Clip& layout) { scan(layout, false); }

    /// The chances that the cells of a fixed box, a breakable box and no box are given.
    double fixNum = 1;
    double unfixNum = 0.8;
    double nullNum = 1;

protected:
    AbstractMapData(MapMaster* mapMaster, Game* game, std::string_view arena,
                    const std::vector<int>& fixedDesigns, int breakableDesigns);

    /// The visible centre block, unless the arena has a machine there.
    virtual void placeCentre(Cell cell);

    /// Answers whether the code is one of the arena's tiles. Here, only the lava organ is.
    virtual bool placeTile(const std::string& code, Cell cell);

    /// Runs after the last cell.
    virtual void finishScan() {}

    /// The step that reads the arena's stage of that number.
    Handler normalStep(int number);

    /// "left" of "toyHand_left".
    static std::string secondPart(const std::string& code);
    Direction directionOf(const std::string& code) const;
    [[noreturn]] void fail(const std::string& problem) const;

    Game* const game_;
    MapMaster* const mapMaster_;

    /// The first three serve most modes, the last "soccer" and the one before it "pacMan".
    std::vector<Handler> dataArr_;
    int stageNumber_ = 1;

private:
    void pacManData();
    void scan(const Clip& layout, bool withBreakables);
    void readCell(const std::string& code, Cell cell, bool withBreakables);

    const std::string arena_;
    std::string layoutName_;
    std::vector<int> fixedArr_;
};

}  // namespace fuselo::legacy
