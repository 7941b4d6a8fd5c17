#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/data/Direction.h"
#include "platform/core/Callback.h"

namespace fuselo {

class S_AbstractRobot;
class S_AIControl;
class S_AIInteractiveController;

/// Walks a robot along a road by holding one virtual key for each cell. A road begins with the
/// robot's own cell, so the first step is reported before `setAction` has answered. Arrival and
/// cancellation are reported on the next frame.
class S_Action : public Object {
public:
    explicit S_Action(S_AIControl* controller);

    /// Answers whether the robot is on its way or there already. A target that is about to burn is
    /// refused, and the walk under way then goes on.
    bool setAction(Cell target, const Handler& onArrive, const Handler& onStep,
                   const Handler& onCancel);

    /// Drops the walk under way and starts along a new road, if there is one.
    bool robotMove(Cell target);
    void setEnd(Cell goal) { goal_ = goal; }

    /// Both end the walk; only `cancel` reports it.
    void stop();
    void cancel();

    /// Releases no key: stop first.
    void dispose();

    const std::vector<Cell>& stepArray() const { return stepArray_; }
    Cell aim() const { return {aimX, aimY}; }

    /// The cell that the present step leads to, and the one after it.
    int aimX = 0;
    int aimY = 0;
    std::optional<Cell> nextStep;

private:
    void beginStep();
    void checkStep();
    void stopChecking();
    void releaseKey(Direction direction);
    Cell arrivalCell(Direction direction) const;
    Direction facing() const;

    S_AIControl* controller_;
    S_AbstractRobot* robot_;
    S_AIInteractiveController* keys_;

    std::vector<Cell> stepArray_;
    std::size_t stepIndex_ = 0;
    Direction heldDirection_ = Direction::DOWN;
    Cell goal_;
    int missedFrames_ = 0;

    Handler onArrive_;
    Handler onStep_;
    Handler onCancel_;
};

}  // namespace fuselo
