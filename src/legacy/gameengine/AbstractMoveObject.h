#pragma once

#include <optional>
#include <vector>

#include "legacy/gameengine/AbstractObject.h"

namespace fuselo::legacy {

/// A grid object that can be carried, thrown or kicked: the base of pick-ups and bombs.
class AbstractMoveObject : public AbstractObject {
public:
    using AbstractObject::AbstractObject;

    /// Registers on the map again when a move has ended.
    virtual void motionEnd() {}

    /// Moves the container to the row that the object now stands in.
    virtual void resetDisplay() {}

    /// Puts the container on top in `mainContainer`.
    virtual void addDisplay();

    /// The cells, column by column, where something can be put down; robots do not count. The
    /// margins narrow the search, which leaves out the first row and column but not the last.
    static std::vector<Cell> getAllEmptyPositions(const Map& map, int top = 0, int left = 0,
                                                  int bottom = 0, int right = 0);

    /// One of those cells at random.
    static std::optional<Cell> containerMove(const Map& map, int top = 0, int left = 0,
                                             int bottom = 0, int right = 0);
};

}  // namespace fuselo::legacy
