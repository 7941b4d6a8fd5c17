#pragma once

#include "legacy/gameengine/AbstractObject.h"

namespace fuselo::legacy {

/// A special tile: it takes its cell's tile slot and shows on the floor of its row. The cell is
/// then no longer empty, so no bomb can be laid on it and a blast ends at it. A tile that another
/// replaces in the slot stays drawn and goes on working.
class AbstractPlatForm : public AbstractObject, public TwoStep {
public:
    AbstractPlatForm(Game* game, Cell cell);
    void init() override;

    /// Called by the map when the tile has entered, and has left, the slot.
    virtual void postAdd(Map&) {}
    virtual void postRemove(Map&) {}

    void dispose() override;

    bool isBlock = false;

protected:
    virtual void addMap();

    /// The catalogue clip, on no particular frame.
    virtual void setMc();

    /// Puts `runEngine` on the frame loop until the tile is disposed.
    void startEngine();
    void stopEngine();
    virtual void runEngine() {}

    void showInRow(int row);
    void showClip(const Ref<Clip>& clip);
    void showCatalogueFrame(int frame);

    const Cell cell_;
};

/// The unseen, solid filler on a rebound's extra cells. Its maker registers it.
class EmptyBlockedPlatForm : public AbstractPlatForm {
public:
    EmptyBlockedPlatForm(Game* game, Cell cell) : AbstractPlatForm(game, cell) { isBlock = true; }
    void init() override {}
};

/// A hole that nobody can walk into, but that a water jet can push a robot down.
class BlackHole : public AbstractPlatForm {
public:
    BlackHole(Game* game, Cell cell, int frame) : AbstractPlatForm(game, cell), mcNum_(frame) {}

protected:
    void setMc() override { showCatalogueFrame(mcNum_); }

private:
    const int mcNum_;
};

}  // namespace fuselo::legacy
