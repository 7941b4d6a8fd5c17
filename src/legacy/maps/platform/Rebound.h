#pragma once

#include <map>
#include <vector>

#include "foundation/data/Direction.h"
#include "legacy/maps/platform/AbstractPlatForm.h"

namespace fuselo::legacy {

/// A solid cushion that turns the sky bombs that fly into the cells beside it.
class Rebound : public AbstractPlatForm {
public:
    static constexpr int UP_RIGHT = 1;
    static constexpr int DOWN_RIGHT = 2;
    static constexpr int DOWN_LEFT = 3;
    static constexpr int UP_LEFT = 4;

    /// A cell beside the piece, and the way out of it for each way in that is turned.
    struct SensitiveCell {
        Cell cell;
        std::map<Direction, Direction> turns;
    };

    Rebound(Game* game, Cell cell, int corner);
    void init() override;
    void dispose() override;

    const int locateDirect;

    /// The cells that the piece covers besides its own.
    std::vector<Cell> locationList;
    std::vector<SensitiveCell> sensitiveArea;

protected:
    /// Fills the two lists.
    virtual void initCustom() {}
    virtual void reboundAnm() {}
    void addMap() override;
    void setMc() override {}
    void runEngine() override;
};

/// An L of three cells that sends a bomb round the corner between its arms.
class RightAngleRebound : public Rebound {
public:
    using Rebound::Rebound;

protected:
    void initCustom() override;
    void setMc() override;
};

/// One block that sends a bomb back the way it came. It ignores the corner code.
class RectRebound : public Rebound {
public:
    using Rebound::Rebound;

protected:
    void initCustom() override;
    void reboundAnm() override;
    void setMc() override;
};

}  // namespace fuselo::legacy
