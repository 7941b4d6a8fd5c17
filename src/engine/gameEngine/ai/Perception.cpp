/*
 * Builds the AI's picture of the arena around one cell. `scan` has a `Scanner` walk lines of cells
 * and file what they hold, then predicts the blasts of the bombs found, and last drops the free
 * and prop cells that turn out to be in danger. The order matters: the predictions need the list
 * of bombs, and the filter needs the finished `dangerMap`.
 */
#include "engine/gameEngine/ai/Perception.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "engine/bombs/S_Bomb.h"
#include "engine/items/S_AbstractItem.h"
#include "engine/maps/S_Box.h"
#include "engine/maps/S_Map.h"
#include "foundation/GameConfig.h"
#include "foundation/ai/AIProfile.h"
#include "foundation/robot/PickUp.h"
#include "foundation/utils/Tool.h"

namespace fuselo {

namespace {

using enum Direction;

/// A blast line grows dearer by this much with every frame that its bomb has burnt.
constexpr int COST_PER_BURNT_FRAME = 10;

class Scanner {
public:
    Scanner(S_Map& map, const AIControlSettings& settings, Perception& seen)
        : map_(map), settings_(settings), seen_(seen) {}

    void lookAround(Cell origin) {
        const std::vector<Cell> row = castRays(origin, {RIGHT, LEFT});
        const std::vector<Cell> column = castRays(origin, {DOWN, UP});
        // Scans from the row and from the column cross: with the origin at (5, 5), going down from
        // (7, 5) and going right from (5, 8) both reach (7, 8). `visited_` keeps such a cell from
        // being filed twice.
        for (const Cell cell : row) {
            scanAcross(cell, DOWN);
            scanAcross(cell, UP);
        }
        for (const Cell cell : column) {
            scanAcross(cell, RIGHT);
            scanAcross(cell, LEFT);
        }
    }

    void predictBlast(const S_Bomb& bomb) {
        // -1 means that no blast has been predicted to set this bomb off; any other value is a
        // chain mark and takes the place of the bomb's own time.
        const int frames =
            bomb.possibleBlastTime != -1 ? bomb.possibleBlastTime : bomb.leavingsTime();
        if (frames > DangerFrames::ANY) {
            return;
        }
        // A `blastTime()` of 90 with 30 frames left costs (90 - 30) * 10 = 600.
        const int cost = (bomb.blastTime() - frames) * COST_PER_BURNT_FRAME;
        std::vector<Direction> openArms{LEFT, RIGHT, DOWN, UP};
        for (int distance = 1; distance <= bomb.bombPow(); ++distance) {
            // The loop runs over a copy, because erasing a stopped arm invalidates iterators into
            // `openArms`.
            for (const Direction arm : std::vector(openArms)) {
                if (!markBlastCell(bomb.cell() + getStep(arm) * distance, frames, cost)) {
                    std::erase(openArms, arm);
                }
            }
        }
    }

private:
    /// Answers the cells that the rays passed through.
    std::vector<Cell> castRays(Cell origin, std::array<Direction, 2> directions) {
        std::vector<Cell> passed;
        for (const Direction direction : directions) {
            // The range is exclusive: a `findRange` of 5 looks at most 4 cells far.
            for (int distance = 1; distance < settings_.findRange; ++distance) {
                const Cell cell = origin + getStep(direction) * distance;
                if (S_Map::isOutOfScene(cell) || !examine(cell)) {
                    break;
                }
                passed.push_back(cell);
            }
        }
        return passed;
    }

    /// A cell that an earlier scan has met does not stop this one, whatever it holds.
    void scanAcross(Cell from, Direction direction) {
        for (int distance = 1; distance < settings_.findRange; ++distance) {
            const Cell cell = from + getStep(direction) * distance;
            // The bounds test must come first, since `visit` turns the coordinates into an index.
            if (S_Map::isOutOfScene(cell) || (visit(cell) && !examine(cell))) {
                return;
            }
        }
    }

    /// Answers whether no scan across has met the cell before.
    bool visit(Cell cell) {
        const auto bit = (static_cast<std::size_t>(cell.y) * GameConfig::MAP_WIDTH) +
                         static_cast<std::size_t>(cell.x);
        if (visited_.test(bit)) {
            return false;
        }
        visited_.set(bit);
        return true;
    }

    /// Files the cell, and answers whether the robot sees past it.
    bool examine(Cell cell) {
        // Bombs and boxes end the view; fire, props and other blocked cells do not. A burning cell
        // can still get into `freeArr` below, and `scan` takes it out again.
        if (const std::vector<S_Bomb*> bombs = S_Bomb::allOn(map_, cell); !bombs.empty()) {
            seen_.bombArr.push_back(bombs.front());
            return false;
        }
        if (map_.getFire(cell)) {
            seen_.dangerArr.push_back({cell, 0});
            Perception::registNode(seen_.dangerMap, cell);
        }
        if (const S_Box* box = map_.getBox(cell)) {
            if (box->isExist && !box->targeted) {
                seen_.boxArr.push_back(cell);
            }
            return false;
        }
        if (const S_AbstractItem* prop = map_.getProp(cell)) {
            for (const PickUpClass* wanted : settings_.aiAllowEatProp) {
                if (wanted->isClassOf(*prop)) {
                    seen_.propArr.push_back(cell);
                }
            }
        }
        if (!map_.isBlock(cell)) {
            seen_.freeArr.push_back(cell);
        }
        return true;
    }

    /// Answers whether the blast goes on beyond the cell.
    bool markBlastCell(Cell cell, int frames, int cost) {
        if (S_Map::isOutOfScene(cell) || map_.getBox(cell)) {
            return false;
        }
        // A bomb in the way takes over the time of this blast and stops it. Its cell is not
        // entered as dangerous here.
        if (const std::vector<S_Bomb*> bombs = S_Bomb::allOn(map_, cell); !bombs.empty()) {
            for (S_Bomb* bomb : bombs) {
                bomb->possibleBlastTime = frames;
            }
            return false;
        }
        seen_.dangerArr.push_back({cell, frames});
        Perception::registNode(seen_.dangerMap, cell, frames);
        map_.setNodeCost(cell, cost);
        return true;
    }

    S_Map& map_;
    const AIControlSettings& settings_;
    Perception& seen_;
    /// One flag for each cell of the arena, row by row.
    std::bitset<GameConfig::MAP_WIDTH * GameConfig::MAP_HEIGHT> visited_;
};

}  // namespace

Perception Perception::scan(S_Map& map, Cell origin, const AIControlSettings& settings) {
    Perception seen;
    Scanner scanner(map, settings, seen);
    scanner.lookAround(origin);
    // The soonest comes first, so that its chain marks are set before later bombs are predicted: a
    // bomb with 30 frames left that reaches one with 80 makes the second count as 30 too.
    std::ranges::stable_sort(seen.bombArr, {}, &S_Bomb::leavingsTime);
    for (const S_Bomb* bomb : seen.bombArr) {
        scanner.predictBlast(*bomb);
    }
    const auto isInDanger = [&seen](Cell cell) { return seen.isInDangerMap(cell); };
    std::erase_if(seen.freeArr, isInDanger);
    std::erase_if(seen.propArr, isInDanger);
    return seen;
}

bool Perception::isInDangerMap(Cell cell, int limitFrames) const {
    const auto found = dangerMap.find(cell);
    // The limit is exclusive: `predictBlast` still enters a blast 100 frames away, but at the
    // default limit it is no danger.
    return found != dangerMap.end() && found->second < limitFrames;
}

}  // namespace fuselo
