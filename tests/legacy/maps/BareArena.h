/*
 * Gives the map tests a shared fixture: a started match with an emptied arena, plus short helpers
 * that put things on cells and read them back. A test calls begin first, because the helpers work
 * on the current game and its map. Checks scan the whole grid through cellsWhere, so a thing that
 * turns up in an unexpected cell fails the test too.
 */
#pragma once

#include <gmock/gmock.h>

#include "legacy/LegacyMatch.h"
#include "legacy/bombs/Bomb.h"
#include "legacy/items/AbstractItem.h"
#include "legacy/items/ItemClass.h"
#include "legacy/maps/Box.h"
#include "platform/display/Clip.h"
#include "support/Printers.h"

namespace fuselo::legacy {

/// A running match with nothing inside the outer ring but the four robots, in their corners.
class BareArena : public LegacyMatch {
protected:
    // The arena is cleared after start, and the robots' immunity is waited out before any hazard
    // is placed, so a hazard can hurt them from its first strike. A second call within a test
    // starts a fresh match.
    void begin(std::string_view mode = "arcade", std::string_view difficulty = "normal") {
        start(mode, "LuxuryStores", difficulty);
        clearArena();
        outlastImmunity();
    }

    Map& map() const { return *game->map; }
    Node& node(Cell cell) const { return *map().getNode(cell); }

    Box* crate(Cell cell) const { return make<Box>(5, cell, true); }
    Box* block(Cell cell) const { return make<Box>(1, cell, false); }
    AbstractItem* pickUp(Cell cell) const { return makeItem(game.get(), "NumProp", cell); }

    /// Its fuse outlasts the test.
    Bomb* slowBomb(Cell cell) const {
        Bomb* bomb = make<Bomb>(nullptr, cell);
        bomb->setBlastTime(100'000);
        return bomb;
    }

    void setPool(std::initializer_list<std::string_view> names) const {
        game->mapPropArr.clear();
        for (const std::string_view name : names) {
            game->mapPropArr.push_back(findItemClass(name));
        }
    }

    /// Column by column.
    std::vector<Cell> cellsWhere(const std::function<bool(const Grid&)>& holds) const {
        std::vector<Cell> cells;
        for (int x = 0; x < GameConfig::MAP_WIDTH; ++x) {
            for (int y = 0; y < GameConfig::MAP_HEIGHT; ++y) {
                if (holds(map().getGrid({x, y}))) {
                    cells.push_back({x, y});
                }
            }
        }
        return cells;
    }
    // std::function can invoke a member pointer on the grid, and a non-null prop converts to true.
    std::vector<Cell> pickUpCells() const { return cellsWhere(&Grid::prop); }

    /// Fills every free cell but these with a block.
    void blockAllBut(const std::vector<Cell>& kept) const {
        for (const Cell cell : map().getAllEmptyPosition()) {
            // Emptiness is asked again at the moment of placing, so a cell that has been filled
            // since the list was made gets no second block.
            if (std::ranges::find(kept, cell) == kept.end() && map().isEmpty(cell)) {
                block(cell);
            }
        }
    }

    static bool isDead(const AbstractRobot* robot) {
        return robot->model->state == RobotState::DEAD;
    }
};

}  // namespace fuselo::legacy
