#pragma once

#include <optional>
#include <vector>

#include "foundation/astar/AstartPath.h"
#include "foundation/data/Direction.h"
#include "legacy/gameengine/ai/PendingCalls.h"

namespace fuselo::legacy {

class AIControl;
class AIRobot;

/// Walks a robot along a road by holding one virtual key for each cell. A road begins with the
/// robot's own cell, towards which the last walk's key is pressed again. Everything is reported at
/// once, so the first step, and a cancel that it leads to, come before `setAction` has answered.
/// A step is given up when the robot is held back or pushed away for ten frames; one that only
/// takes long, as every step does after a turn from a standstill, goes on.
class Action : public Object {
public:
    explicit Action(AIControl* controller);

    /// Answers whether the robot is on its way or there already. In the second case only the
    /// arrival is reported, a moment later, and a walk under way goes on.
    bool setAction(Cell target, const Handler& onArrive, const Handler& onStep = {},
                   const Handler& onCancel = {});

    /// Drops the walk under way and starts along a new road, if there is one.
    bool robotMove(Cell target);
    void setAim(Cell aim);
    void setEnd(Cell goal) { end_ = goal; }

    /// Both end the walk; only `cancel` reports it.
    void stop();
    void cancel();

    /// The robot's virtual direction keys.
    void pressKey(Direction direction);
    void releaseKey(Direction direction);

    /// Nothing is reported afterwards, and no order is taken.
    void dispose();

    const std::vector<Cell>& stepArray() const { return stepArray_; }
    Direction direct() const { return direct_; }
    int step() const { return step_; }
    Cell aimG() const { return {aimX, aimY}; }
    Cell endG() const { return end_; }

    /// The cell that the present step leads to, and the one after it.
    int aimX = 0;
    int aimY = 0;
    std::optional<Cell> nextStep;
    int currentPathCost = 0;

private:
    void moveCtl();
    void orienta();
    double distanceToAim() const;
    void stopWatching();

    AIControl* controller_;
    AIRobot* robot_;
    PendingCalls pending_;

    std::vector<Cell> stepArray_;
    int step_ = 0;
    Direction direct_ = Direction::NONE;
    Cell end_;

    /// The frames of the present step in which the robot got no nearer to its aim, and how far
    /// it was from the aim at the last frame.
    int orientaCount_ = 0;
    double aimDistance_ = 0;
    bool disposed_ = false;

    Handler arriveCallback_;
    Handler stepCallback_;
    Handler cancelCallback_;
};

}  // namespace fuselo::legacy
