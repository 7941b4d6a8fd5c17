#pragma once

#include <optional>
#include <vector>

#include "foundation/data/Cell.h"
#include "legacy/maps/Grid.h"
#include "platform/core/Time.h"

namespace fuselo {
struct PickUpClass;
}

namespace fuselo::legacy {

class CheckPoint;
class Map;

/// Builds the boxes of one level from the chances that the layout wrote into the cells, a row at a
/// time, and decides what broken boxes drop.
class MapMaster : public Object {
public:
    using PropPool = std::vector<const PickUpClass*>;

    explicit MapMaster(Game* game);

    /// What the layout asks for on a cell. Designs count from 1.
    void setFixedProb(Cell cell, double chance, int design = Grid::RANDOM_DESIGN);
    void setUnfixedProb(Cell cell, double chance, int area = Grid::NO_AREA);
    void setNull(Cell cell, double chance);
    void setMidBox(Cell cell, bool visible = false);

    void setCheckPoint(CheckPoint* checkPoint);
    const std::vector<CheckPoint*>& getCheckPoint() const;
    void setBoxVisible(Cell cell, bool visible);

    /// Starts the build, which reports to the match's `mapProgress` and `mapLoadComplete`.
    void createBoxes();

    /// A breakable box of any of the arena's designs.
    void buildRanUnFixBox(Cell cell);

    /// Draws what a box that broke on this cell leaves behind, if anything.
    void dropProp(Cell cell);

    /// The cap on counted drops, and their number so far. Both setters add.
    int propTotal() const { return propTotal_; }
    int propCurrent() const { return propCurrent_; }
    void setPropTotal(int more) { propTotal_ += more; }
    void setPropCurrent(int more) { propCurrent_ += more; }

    /// Stops a build that is under way.
    void dispose();

    /// The arena's designs in the catalogue clip: the fixed ones, then the breakable ones.
    int beginNum = 0;
    int fixedPropNum = 0;
    int unfixedPropNum = 0;

    /// The breakable designs of this level.
    std::vector<int> unfixedFrameArr;

    double propProb;

    /// The match's own pool, which loses its capped rides once `vehicleNum` have dropped.
    PropPool* propArr = nullptr;
    int vehicleNum = 4;

private:
    void buildRow();
    void buildCell(Cell cell);
    std::optional<int> breakableFrame(int area) const;

    Game* const game_;
    Map* const map_;
    int row_ = 0;
    Timer timer_;
    int propTotal_ = 32;
    int propCurrent_ = 0;
};

}  // namespace fuselo::legacy
