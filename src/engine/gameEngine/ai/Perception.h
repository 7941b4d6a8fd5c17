#pragma once

#include <map>
#include <vector>

#include "foundation/data/Cell.h"

namespace fuselo {

class S_Bomb;
class S_Map;
struct AIControlSettings;

/// The limits at which the AI asks for danger: a cell is in danger when it burns, or will in fewer
/// frames than the limit.
struct DangerFrames {
    static constexpr int IMMINENT = 20;
    static constexpr int NEAR = 40;
    static constexpr int SOON = 60;
    static constexpr int ANY = 100;
};

/// A robot's picture of its surroundings. A state that chooses from a list may use it up; the next
/// sense pass makes everything anew.
struct Perception {
    using CellTable = std::map<Cell, int>;

    struct Danger {
        Cell cell;
        int framesLeft;
    };

    /// Looks along the row and the column of `origin`, and sideways from every cell on them. The
    /// origin itself is not examined, so a robot does not see the bomb that it stands on.
    ///
    /// The predicted blasts are also written into the arena, for all robots: as road costs, and as
    /// chain marks on the bombs that they will set off. Neither is ever taken back.
    static Perception scan(S_Map& map, Cell origin, const AIControlSettings& settings);

    bool isInDangerMap(Cell cell, int limitFrames = DangerFrames::ANY) const;

    static bool containsInMap(const CellTable& table, Cell cell) { return table.contains(cell); }
    static void registNode(CellTable& table, Cell cell, int value = 1) { table[cell] = value; }

    /// Both are out of danger.
    std::vector<Cell> freeArr;
    std::vector<Cell> propArr;

    /// Stays empty: a coin is a prop like any other.
    std::vector<Cell> propCoinArr;

    /// The breakable boxes that no robot is going for.
    std::vector<Cell> boxArr;

    /// The first bomb of each cell, the most urgent first.
    std::vector<S_Bomb*> bombArr;

    /// These two cover the whole arena.
    std::vector<Cell> flagArr;
    std::vector<Cell> otherRobotArr;

    std::vector<Danger> dangerArr;

    /// Frames until a cell burns, or 1 for fire. Of several blasts, the last one predicted counts.
    CellTable dangerMap;
};

}  // namespace fuselo
