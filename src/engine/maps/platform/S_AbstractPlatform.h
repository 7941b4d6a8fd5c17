#pragma once

#include "engine/gameEngine/S_AbstractObject.h"
#include "foundation/data/Cell.h"

namespace fuselo {

/// A special tile. Unless a subclass says otherwise it becomes the `platform` of its cell, which
/// disposes it with the arena. A tile in no slot ends with the level's scheduler and layers.
class S_AbstractPlatform : public S_AbstractObject, public TwoStep {
public:
    S_AbstractPlatform(S_GameController* game, Cell cell);

    /// Runs `addMap`, then `setDisplay`.
    void init() override;

    /// The grid has made this tile a cell's `platform`, or has taken it off again.
    virtual void postAdd(S_Map& /*grid*/) {}
    virtual void postRemove(S_Map& /*grid*/) {}

    /// Whether the cell that holds it counts as blocked.
    bool isBlock = false;

protected:
    virtual void addMap();
    virtual void setDisplay() {}
};

/// A tile that blocks, stands nowhere by itself and shows nothing.
class S_EmptyBlockedPlatform : public S_AbstractPlatform {
public:
    S_EmptyBlockedPlatform(S_GameController* game, Cell cell) : S_AbstractPlatform(game, cell) {
        isBlock = true;
    }

    void init() override {}
};

}  // namespace fuselo
