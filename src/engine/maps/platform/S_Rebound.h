#pragma once

#include <vector>

#include "engine/maps/platform/S_AbstractPlatform.h"
#include "foundation/data/Direction.h"

namespace fuselo {

class ReelProxy;

/// A small wall of the soccer mode that turns the sky bombs which fly into the cells beside it.
/// For everything else its cells are fixed boxes. It is marked on the bottom-left cell of its
/// square, and is no cell's `platform`.
class S_Rebound : public S_AbstractPlatform {
public:
    /// The open sides of a right-angle rebound.
    static constexpr int UP_RIGHT = 1;
    static constexpr int DOWN_RIGHT = 2;
    static constexpr int DOWN_LEFT = 3;
    static constexpr int UP_LEFT = 4;

    struct Turn {
        Direction incoming;
        Direction outgoing;
    };

    struct SensitiveCell {
        Cell cell;
        std::vector<Turn> turns;
    };

    S_Rebound(S_GameController* game, Cell marked, int direction = 0);

    void init() override;
    void dispose() override;

    int locationDirect;

    /// The cells of the wall besides the rebound's own.
    std::vector<Cell> locationList;
    std::vector<SensitiveCell> sensitiveArea;

protected:
    /// Lays out the wall and the sensitive cells, and answers the rebound's own cell.
    virtual Cell initCustom(Cell marked) = 0;
    virtual void reboundAnm() {}

    /// Makes the free cell within an L of the wall turn bombs out through its two open sides.
    void addCorner(Cell corner, int openSides);
    void showClip(std::string_view symbol, double offsetY);

    Ref<ReelProxy> clip_;

private:
    void addMap() override;
    void turnBombs();
};

/// Three cells in an L, which send a bomb round the corner.
class S_RightAngleRebound : public S_Rebound {
public:
    using S_Rebound::S_Rebound;

private:
    Cell initCustom(Cell marked) override;
    void setDisplay() override;
};

/// Five cells in a plus, with a corner on each diagonal.
class S_CrossRebound : public S_Rebound {
public:
    S_CrossRebound(S_GameController* game, Cell marked) : S_Rebound(game, marked) {}

private:
    Cell initCustom(Cell marked) override;
    void setDisplay() override;
    void reboundAnm() override;
};

/// One cell, which sends a bomb back the way it came.
class S_RectRebound : public S_Rebound {
public:
    S_RectRebound(S_GameController* game, Cell marked) : S_Rebound(game, marked) {}

private:
    Cell initCustom(Cell marked) override;
    void setDisplay() override;
    void reboundAnm() override;
    void rest();
};

}  // namespace fuselo
