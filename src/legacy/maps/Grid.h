#pragma once

#include <vector>

#include "platform/core/Object.h"

namespace fuselo {
class Shape;
}

namespace fuselo::legacy {

class AbstractItem;
class AbstractObject;
class AbstractPlatForm;
class AbstractPlayer;
class AbstractRobot;
class Bomb;
class Box;
class ConveyorBelt;
class Game;
class LavaOrgan;
class Piranha;
class Rebound;
class Tractor;

/// Whether the builder puts the arena's centre block on a cell.
enum class MidBox { NONE, HIDDEN, VISIBLE };

/// One cell of the arena: what stands on it, and what the layout asked the builder to put there.
/// Change boxes, bombs and the tram car through `Map`, which keeps the path nodes in step.
class Grid {
public:
    static constexpr int RANDOM_DESIGN = -1;
    static constexpr int NO_AREA = -1;

    /// Without a match it is the blank cell that stands for those outside the grid.
    explicit Grid(Game* game) : game_(game) {}

    /// No box, bomb, tile or tram car. Pick-ups, robots and fire do not count.
    bool isEmpty() const { return !box && bombArr.empty() && !platForm && !tramcar; }

    /// A box, a bomb, a tram car or a blocking tile.
    bool isBlock() const;

    /// The box, else the first bomb, else the tram car, else the tile.
    AbstractObject* item() const;

    std::vector<AbstractRobot*> getRobot() const { return robots_; }
    void setRobot(AbstractRobot* robot);
    void deleRobot(AbstractRobot* robot);
    void addBomb(Bomb* bomb);
    void delBomb(Bomb* bomb);

    /// These forget without disposing; `deleItem` forgets the box and the bombs.
    void deleItem();
    void deleProp() { prop = nullptr; }
    void deleTramcar() { tramcar = nullptr; }

    /// Covers the floor of the cell with the player's colour.
    void paint(AbstractPlayer* player);
    void clearPaint();

    /// Disposes the box, the tile, the pick-up and the tram car.
    void dispose();

    Box* box = nullptr;
    std::vector<Bomb*> bombArr;
    AbstractItem* prop = nullptr;
    Tractor* tramcar = nullptr;
    AbstractPlatForm* platForm = nullptr;
    double resistance = 0.6;
    bool fire = false;

    /// The build record: the chances of no box, a fixed and a breakable one, and their designs.
    double allNull = 0;
    double fixedBox = 0;
    double unfixedBox = 0;
    int fixedBoxMc = 0;
    int area = NO_AREA;
    MidBox midBox = MidBox::NONE;

    /// The top-left corner in the layers of the match.
    int x = 0;
    int y = 0;

    LavaOrgan* lavaOrgan = nullptr;
    Piranha* piranha = nullptr;
    Rebound* rebound = nullptr;
    ConveyorBelt* conveyorBelt = nullptr;
    AbstractPlayer* curPaintedPlayer = nullptr;

    /// A toy hand is reaching into the cell.
    bool isHandTouch = false;

    /// The spellbook is about to drop something here.
    bool isSign = false;

private:
    Game* game_;
    std::vector<AbstractRobot*> robots_;
    Ref<Shape> paintShape_;
};

}  // namespace fuselo::legacy
