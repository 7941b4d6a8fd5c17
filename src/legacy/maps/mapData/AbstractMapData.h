#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/Cell.h"
#include "platform/core/Callback.h"

namespace fuselo::legacy {

class Game;
class MapMaster;
class Layout;

/// Turns one of an arena's layouts into the level's grid: it tells the box builder each cell's
/// chances and makes the centre piece and the tiles. Each level uses only two of the arena's fixed
/// designs and two of its breakable ones.
class AbstractMapData : public Object {
public:
    /// The layout step for the mode being played.
    Handler data() const;

    /// Reads a layout; the pac-man scan leaves out the breakable boxes.
    void setData(const Layout& layout) { scan(layout, true); }
    void setDataByPacMan(const Layout& layout) { scan(layout, false); }

    /// The chances that the cells of a fixed box, a breakable box and no box are given.
    double fixNum = 1;
    double unfixNum = 0.8;
    double nullNum = 1;

protected:
    AbstractMapData(MapMaster* mapMaster, Game* game, std::string_view arena,
                    const std::vector<int>& fixedDesigns, int breakableDesigns);

    /// The centre block, unless the arena has a machine there.
    virtual void placeCentre(Cell cell);

    /// Answers whether the code is one of the arena's tiles.
    virtual bool placeTile(std::string_view code, Cell cell) = 0;

    /// Runs after the last cell.
    virtual void finishScan(const Layout&) {}

    bool placeLavaOrgan(std::string_view code, Cell cell);
    void readNormal(int number);

    Game* const game_;
    MapMaster* const mapMaster_;

    /// The first three serve most modes, the last "soccer" and the one before it "pacMan".
    std::vector<Handler> dataArr_;

private:
    void pacManData();
    void scan(const Layout& layout, bool withBreakables);
    void readCell(std::string_view code, Cell cell, bool withBreakables);

    const std::string arena_;
    std::vector<int> fixedArr_;
};

}  // namespace fuselo::legacy
