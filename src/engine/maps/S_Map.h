#pragma once

#include <functional>
#include <vector>

#include "engine/maps/S_Grid.h"
#include "foundation/astar/Node.h"
#include "foundation/data/Cell.h"
#include "platform/display/DisplayObject.h"

namespace fuselo {

class S_Center;
class S_GameController;

/// The arena of one level: 17 by 15 cells, and as many nodes for the road search, whose block flags
/// and costs follow boxes, bombs and fire. A cost stays until the next writer changes it.
///
/// A cell outside the grid holds nothing and takes no writes; it is neither empty nor blocked.
class S_Map : public Object {
public:
    static constexpr double NORMAL_COST = 1;

    /// On the cells that a new bomb's blast may reach.
    static constexpr double FIRE_COST = 50;

    /// On the cells that burn or are marked dangerous.
    static constexpr double BURNING_COST = 100;

    explicit S_Map(S_GameController* game);

    static bool isOutOfScene(Cell cell);

    /// Outside the grid this is a blank cell, good until the next such request.
    S_Grid& getGrid(Cell cell);
    const S_Grid& getGrid(Cell cell) const;

    bool isEmpty(Cell cell) const;

    /// Like `isEmpty`, but a reserved cell counts too.
    bool isEmptyWithouIgnore(Cell cell) const;
    bool isBlock(Cell cell) const { return getGrid(cell).isBlock(); }
    bool isRebound(Cell cell) const { return getGrid(cell).rebound != nullptr; }

    S_AbstractObject* getItem(Cell cell) const { return getGrid(cell).item(); }
    S_Box* getBox(Cell cell) const { return getGrid(cell).box; }
    S_AbstractItem* getProp(Cell cell) const { return getGrid(cell).prop; }
    S_AbstractPlatform* getPlatForm(Cell cell) const { return getGrid(cell).platform; }
    S_AbstractPlatform* getIgnorePlatform(Cell cell) const { return getGrid(cell).ignorePlatform; }
    S_AbstractObject* getTramcar(Cell cell) const { return getGrid(cell).tramcar; }
    bool getFire(Cell cell) const { return getGrid(cell).fire; }
    double getResistance(Cell cell) const { return getGrid(cell).resistance; }

    /// The cell's own list: copy it before a loop that may move or blow a bomb.
    const std::vector<S_AbstractBomb*>& getBomb(Cell cell) const { return getGrid(cell).bombArr; }
    std::vector<S_AbstractRobot*> getRobot(Cell cell) const { return getGrid(cell).getRobot(); }

    /// 1 where the layout has a fixed box. The unseen boxes of centre and rebounds do not count.
    double getFixedBox(Cell cell) const { return getGrid(cell).fixedBox; }

    void addBox(S_Box* box, Cell cell);

    /// Forgets the box without disposing it, and opens the node if the cell is then empty.
    void deleBox(Cell cell);

    /// Forgets the box and leaves the node as it is.
    void deleteItem(Cell cell) { getGrid(cell).deleItem(); }

    /// Registers a box, a pick-up or a tile by its kind, and moves it onto the cell.
    void addItem(S_AbstractObject* object, Cell cell);
    void addPlatForm(S_AbstractPlatform* platform, Cell cell);
    void removePlatForm(S_AbstractPlatform* platform, Cell cell);
    void setIgnorePlatform(Cell cell, S_AbstractPlatform* tile);

    /// These two keep the match's `currentItemsNum`.
    void addProp(Cell cell, S_AbstractItem* item);
    void deleProp(Cell cell);

    /// Also raises the cost of the cells within the bomb's range.
    void addBomb(Cell cell, S_AbstractBomb* bomb);
    void deleBomb(Cell cell, S_AbstractBomb* bomb);
    void setTramcar(Cell cell, S_AbstractObject* car);
    void setRobot(Cell cell, S_AbstractRobot* robot) { getGrid(cell).setRobot(robot); }
    void deleRobot(Cell cell, S_AbstractRobot* robot) { getGrid(cell).deleRobot(robot); }

    /// Also sets the node's cost, to burning or back to normal.
    void setFire(Cell cell, bool burning);
    void setIgnore(Cell cell, bool reserved) { getGrid(cell).isIgnored = reserved; }
    void setResistance(Cell cell, double resistance) { getGrid(cell).resistance = resistance; }

    /// Null outside the grid.
    Node* getNode(Cell cell);
    void blockNode(Cell cell, bool blocked);
    void setNodeCost(Cell cell, double cost);
    void setNodeDirection(Cell cell, Direction direction);

    /// Lays props from the match's bag on free cells, as many as there is room for.
    void createRandomProp(int count = 2);

    /// The cells that pass a test, column by column. The first column and row are left out.
    std::vector<Cell> findCells(const std::function<bool(Cell)>& accepts) const;

    /// The cells that are not blocked and hold no pick-up, robot or tile.
    std::vector<Cell> getAllEmptyPosition() const;

    /// Up to `count` different cells that could take a prop.
    std::vector<Cell> getRandomPropPosition(int count) const;

    /// Up to `count` different cells that hold no fixed box; the second only from a rectangle, and
    /// not from the column and row of `skipped`.
    std::vector<Cell> getExistPosition(int count) const;
    std::vector<Cell> getExistPositionInArea(int count, Cell corner, int width, int height,
                                             Cell skipped) const;

    /// Disposes everything on the grid but the robots.
    void dispose();

    S_GameController* game;

    /// By column, then row.
    std::vector<std::vector<S_Grid>> mapArr;
    std::vector<std::vector<Node>> nodes;

    S_Center* center = nullptr;
    Ref<DisplayObject> bg;

private:
    void openNodeIfEmpty(Cell cell);
    bool isVacant(Cell cell) const;
    bool holdsFixedBox(Cell cell) const;

    S_Grid outside_;
};

}  // namespace fuselo
