#pragma once

#include <optional>
#include <vector>

#include "engine/gameEngine/S_AbstractObject.h"

namespace fuselo {

/// The base of the grid objects that move or are thrown, and the searches for cells to put one on.
/// A cell is free when it is empty and unreserved, holds no pick-up, and has no robot on it or next
/// to it. The lists run column by column.
class S_AbstractMoveObject : public S_AbstractObject {
public:
    using S_AbstractObject::S_AbstractObject;

    /// Adds the object's own container to its main container.
    void addDisplay();

    /// The margins count from the inside of the outer ring.
    static std::vector<Cell> getAllEmptyPositions(const S_Map* map, int top = 1, int left = 1,
                                                  int bottom = 1, int right = 1);
    static std::vector<Cell> getEmptyPositionInRange(const S_Map* map, int firstColumn,
                                                     int lastColumn, int firstRow, int lastRow);

    /// One of `getAllEmptyPositions`, drawn at random.
    static std::optional<Cell> containerMove(const S_Map* map, int top = 1, int left = 1,
                                             int bottom = 1, int right = 1);
};

}  // namespace fuselo
