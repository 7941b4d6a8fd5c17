#pragma once

#include <vector>

#include "foundation/astar/Node.h"
#include "foundation/data/Cell.h"
#include "legacy/maps/Grid.h"

namespace fuselo::legacy {

class CheckPoint;
class SheepRobot;

/// The arena of one level: 17 by 15 cells, and as many nodes for the road search, whose block flags
/// follow boxes, bombs and the tram car. A node's cost stays until the next writer changes it.
///
/// A cell outside the grid holds nothing and takes no writes; it is neither empty nor blocked.
class Map : public Object {
public:
    static constexpr double NORMAL_COST = 1;

    /// On the cells that a new bomb's blast may reach.
    static constexpr double FIRE_COST = 50;

    explicit Map(Game* game);

    static bool isOutOfScene(Cell cell);

    /// Outside the grid this is a blank cell, good until the next such request.
    Grid& getGrid(Cell cell);
    const Grid& getGrid(Cell cell) const;

    bool isEmpty(Cell cell) const { return holds(cell) && getGrid(cell).isEmpty(); }
    bool isBlock(Cell cell) const { return getGrid(cell).isBlock(); }
    bool isBelt(Cell cell) const { return getGrid(cell).conveyorBelt != nullptr; }
    bool isRebound(Cell cell) const { return getGrid(cell).rebound != nullptr; }
    bool isHandTouch(Cell cell) const { return getGrid(cell).isHandTouch; }

    AbstractObject* getItem(Cell cell) const { return getGrid(cell).item(); }
    Box* getBox(Cell cell) const { return getGrid(cell).box; }
    AbstractItem* getProp(Cell cell) const { return getGrid(cell).prop; }
    AbstractPlatForm* getPlatForm(Cell cell) const { return getGrid(cell).platForm; }
    Tractor* getTramcar(Cell cell) const { return getGrid(cell).tramcar; }
    bool getFire(Cell cell) const { return getGrid(cell).fire; }
    double getResistance(Cell cell) const { return getGrid(cell).resistance; }
    std::vector<AbstractRobot*> getRobot(Cell cell) const { return getGrid(cell).getRobot(); }

    /// The cell's own list: copy it before a loop that may move or blow a bomb.
    const std::vector<Bomb*>& getBomb(Cell cell) const { return getGrid(cell).bombArr; }

    /// Registers a box, a pick-up or a tile by its kind, and moves any object onto the cell.
    void addItem(AbstractObject* object, Cell cell);

    /// Forgets the box and the bombs, and leaves the node as it is.
    void deleteItem(Cell cell) { getGrid(cell).deleItem(); }

    /// A box or a bomb that leaves opens the node if the cell is then empty.
    void addBox(Box* box, Cell cell);
    void deleBox(Cell cell);

    /// Also raises the cost of the cells within the bomb's range.
    void addBomb(Cell cell, Bomb* bomb);
    void deleBomb(Cell cell, Bomb* bomb);
    void moveBomb(Cell from, Cell to);

    void addProp(Cell cell, AbstractItem* item) { getGrid(cell).prop = item; }
    void deleProp(Cell cell) { getGrid(cell).deleProp(); }
    void addPlatForm(AbstractPlatForm* tile, Cell cell);

    /// Does nothing unless the cell holds that very tile.
    void removePlatForm(AbstractPlatForm* tile, Cell cell);
    void setTramcar(Cell cell, Tractor* car);

    /// Opens the node whatever else is on the cell.
    void deleTramcar(Cell cell);
    void setRobot(Cell cell, AbstractRobot* robot) { getGrid(cell).setRobot(robot); }
    void deleRobot(Cell cell, AbstractRobot* robot) { getGrid(cell).deleRobot(robot); }
    void setFire(Cell cell, bool burning) { getGrid(cell).fire = burning; }
    void setResistance(Cell cell, double resistance) { getGrid(cell).resistance = resistance; }

    /// Null outside the grid.
    Node* getNode(Cell cell);
    void blockNode(Cell cell, bool blocked);
    void setNodeCost(Cell cell, double cost);
    void setNodeDirection(Cell cell, Direction direction);

    int getPaintedNum(const AbstractPlayer* player) const;
    void clearPlayerPaintedGrid(const AbstractPlayer* player);

    void addSheep(SheepRobot* sheep) { sheepsArr.push_back(sheep); }
    void deleteSheep(SheepRobot* sheep);
    SheepRobot* getSheep(Cell cell) const;
    void setCheckPoint(CheckPoint* point) { checkPoint.push_back(point); }

    /// The cells that could take a pick-up and that no toy hand is reaching into.
    std::vector<Cell> getAllEmptyPosition() const;

    /// Each of these fills free cells at random, as many as there is room for.
    void createRamdonProp(int count = 2);
    void createCoins(int count);
    void createTreasureBoxes();

    /// Sky bombs: one near the corner; three bands across the arena; a square about each human.
    void createSoccer();
    void createRect();
    void createRound();

    /// Disposes everything on the grid but bombs and robots. Every cell is outside from then on.
    void dispose();

    Game* const game;

    /// By column, then row.
    std::vector<std::vector<Grid>> mapArr;
    std::vector<std::vector<Node>> nodes;

    std::vector<SheepRobot*> sheepsArr;
    std::vector<CheckPoint*> checkPoint;

private:
    bool holds(Cell cell) const { return !isOutOfScene(cell) && !mapArr.empty(); }
    void openNodeIfEmpty(Cell cell);
    std::vector<Cell> getPropPositions() const;

    Grid outside_;
};

}  // namespace fuselo::legacy
