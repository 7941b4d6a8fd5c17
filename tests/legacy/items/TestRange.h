#pragma once

#include <functional>

#include "legacy/LegacyMatch.h"
#include "legacy/items/AbstractItem.h"
#include "platform/core/Strings.h"
#include "platform/display/Clip.h"
#include "support/Printers.h"

namespace fuselo::legacy {

/// An empty arena for trying things out. The hero stands on (5, 5) and faces right, the rival is a
/// second human in a corner, and nobody is immune any longer.
class TestRange : public LegacyMatch {
protected:
    void begin(std::string_view mode = "arcade", std::string_view difficulty = "normal");

    Map& map() const { return *game->map; }
    AbstractRobot* computer() const { return robot(2); }
    static bool isDead(const AbstractRobot* robot) {
        return robot->model->state == RobotState::DEAD;
    }

    using LegacyMatch::place;

    /// Also turns the robot, and lets a frame pass.
    void place(AbstractRobot* robot, Cell cell, Direction facing);

    void addBox(Cell cell, bool breakable) const;
    AbstractItem* lay(std::string_view className, Cell cell) const;

    /// Hands a pick-up over, whatever the mode allows.
    AbstractItem* give(AbstractRobot* robot, std::string_view className) const;

    /// The hero's keys.
    void fire(int heldFrames = 0) { hold(Key::SPACE, heldFrames); }
    void walk(Direction direction, int frameCount);

    bool runUntil(const std::function<bool()>& condition, int frameLimit);

    std::vector<Cell> burningCells() const;
    std::vector<Cell> bombCells() const;
    std::vector<std::string_view> lyingPickUps() const;

    AbstractRobot* hero = nullptr;
    AbstractRobot* rival = nullptr;
};

}  // namespace fuselo::legacy
