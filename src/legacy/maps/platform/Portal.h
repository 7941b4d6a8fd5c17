#pragma once

#include "legacy/maps/platform/AbstractPlatForm.h"

namespace fuselo::legacy {

/// Sends the robots that stand on it to its partner. A robot that has arrived is not sent back
/// before it has stepped off.
class Portal : public AbstractPlatForm {
public:
    Portal(Game* game, Cell cell, int colorId) : AbstractPlatForm(game, cell), colorId_(colorId) {}
    void init() override;
    void postAdd(Map& grid) override;
    void dispose() override;

    Portal* associatedPortal = nullptr;

    /// The cost of the cell's node, which keeps computer robots off it.
    double costMultiplier = 30;

protected:
    void setMc() override;
    void runEngine() override;

private:
    const int colorId_;
};

}  // namespace fuselo::legacy
