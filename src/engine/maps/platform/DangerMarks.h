#pragma once

#include <vector>

#include "engine/maps/S_Map.h"

namespace fuselo {

/// The cells that one moving hazard has marked for the AI to avoid. Clearing them also wipes what
/// a blast or another hazard has marked there meanwhile.
class DangerMarks {
public:
    explicit DangerMarks(S_Map* map) : map_(map) {}

    void mark(Cell cell, double cost) {
        map_->setFire(cell, true);
        map_->setNodeCost(cell, cost);
        cells_.push_back(cell);
    }

    void clear() {
        for (const Cell cell : cells_) {
            map_->setFire(cell, false);
        }
        cells_.clear();
    }

private:
    S_Map* map_;
    std::vector<Cell> cells_;
};

}  // namespace fuselo
