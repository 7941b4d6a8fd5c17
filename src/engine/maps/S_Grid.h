#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fuselo {

class S_AbstractBomb;
class S_AbstractItem;
class S_AbstractObject;
class S_AbstractPlatform;
class S_AbstractRobot;
class S_Box;
class S_Rebound;

/// What a layout says of its centre block.
struct MidBox {
    int width = 0;
    int height = 0;
    std::string className;
};

/// One cell of the arena: what stands on it, and what the layout asked the builder to put there.
/// Change boxes, bombs and fire through `S_Map`, which keeps the path nodes in step.
class S_Grid {
public:
    /// A box, a bomb, a tram car or a blocking tile.
    bool isBlock() const;

    /// No box, bomb or tile, and not reserved. Pick-ups, robots and fire do not count.
    bool isEmpty() const { return isEmptyWithoutIgnore() && !isIgnored; }
    bool isEmptyWithoutIgnore() const { return !box && bombArr.empty() && !platform; }

    /// The box, else the first bomb, else the tram car, else the tile.
    S_AbstractObject* item() const;

    std::vector<S_AbstractRobot*> getRobot() const { return robots_; }
    void setRobot(S_AbstractRobot* robot);
    void deleRobot(S_AbstractRobot* robot);
    void addBomb(S_AbstractBomb* bomb);
    void delBomb(S_AbstractBomb* bomb);

    /// Each forgets the object without disposing it.
    void deleProp() { prop = nullptr; }
    void deleItem() { box = nullptr; }

    /// Disposes everything on the cell but the robots and the rebound.
    void dispose();

    int x = 0;
    int y = 0;

    S_Box* box = nullptr;
    std::vector<S_AbstractBomb*> bombArr;
    S_AbstractItem* prop = nullptr;
    S_AbstractPlatform* platform = nullptr;

    /// Ice or a rail: a tile that leaves the cell empty.
    S_AbstractPlatform* ignorePlatform = nullptr;
    S_AbstractObject* tramcar = nullptr;
    S_Rebound* rebound = nullptr;

    /// The cell burns or is otherwise dangerous. The mark hurts nobody; the AI reads it.
    bool fire = false;

    /// Reserved: nothing is ever placed here at random.
    bool isIgnored = false;
    double resistance = 0.6;

    /// The build record: the weights of no box, a fixed and a breakable one, and their designs.
    double allNull = 0;
    double fixedBox = 0;
    double unfixedBox = 0;
    int fixedBoxMc = 0;
    int area = 0;
    std::optional<MidBox> midBox;

private:
    std::vector<S_AbstractRobot*> robots_;
};

}  // namespace fuselo
