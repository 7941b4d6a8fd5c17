#pragma once

#include "legacy/gameengine/AbstractRobot.h"
#include "platform/core/HandlerList.h"

namespace fuselo::legacy {

class AIInteractiveController;

/// The robot of a computer player, driven only through its virtual keyboard.
class AIRobot : public AbstractRobot {
public:
    using AbstractRobot::AbstractRobot;

    void robotEngine() override;
    void clearEngineArr() override;
    AIInteractiveController* virtualKeyboard() const { return virtualKeyboard_; }

    /// Functions that run at the start of each of the robot's steps, also while it jumps.
    void addAIMoveFunc(const Handler& function) { aiMoveArr_.add(function); }
    void deleAIMoveFunc(const Handler& function) { aiMoveArr_.remove(function); }

    /// Functions on the frame loop's AI list, of which one runs in each frame.
    void addAiFunc(const Handler& function);
    void deleAiFunc(const Handler& function);

    /// The cell that a robot walking that way has reached: it counts from five pixels before it.
    int getXGrid(Direction direction) const;
    int getYGrid(Direction direction) const;

    /// The quarters of the map that hold the start cell.
    std::vector<std::string_view> areasManager;

protected:
    void initInteractiveController() override;

private:
    HandlerList aiMoveArr_;
    AIInteractiveController* virtualKeyboard_ = nullptr;
};

}  // namespace fuselo::legacy
