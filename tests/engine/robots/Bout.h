#pragma once

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/bombs/S_DropBombs.h"
#include "engine/gameEngine/GridGeometry.h"
#include "engine/gameEngine/robot/S_RobotController.h"
#include "engine/items/ItemClass.h"
#include "engine/items/weapons/S_AbstractWeapon.h"
#include "engine/maps/S_Box.h"
#include "engine/maps/S_MapManager.h"
#include "foundation/tool/S_GameArtAssetManager.h"
#include "foundation/tool/SpriteProxy.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "support/MatchFixture.h"

namespace fuselo {

/// An empty arena with the player's robot, "the hero", in the middle and three idle robots in the
/// corners. Broken boxes drop nothing.
class Bout : public MatchFixture {
public:
    static constexpr Cell MIDDLE{8, 7};

    explicit Bout(MatchSetup chosen = {}) : MatchFixture(emptied(std::move(chosen))) {
        game().mapManager->propProb = 0;
        for (const Cell cell : map().findCells(isInsideRing)) {
            if (S_AbstractItem* prop = map().getProp(cell)) {
                prop->dispose();
            }
        }
        place(0, MIDDLE);
    }

    static int keyOf(Direction direction) {
        constexpr std::array KEYS{0, Key::UP, Key::LEFT, Key::RIGHT, Key::DOWN};
        return KEYS.at(static_cast<std::size_t>(direction));
    }

    S_AbstractRobot& hero() const { return robot(0); }
    RobotModel& model(int slot = 0) const { return *robot(slot).model; }
    RobotState state(int slot = 0) const { return model(slot).state; }
    Point position() const { return hero().view->position(); }

    /// Also true when the mode has taken the robot away.
    bool isDead(int slot) const { return !player(slot).robot || robot(slot).isDead(); }

    void face(Direction direction) { press(keyOf(direction)); }
    void walk(Direction direction, int frameCount) { hold(keyOf(direction), frameCount); }
    void fire() { press(Key::SPACE); }

    /// Presses the bomb key and runs until the attack has ended.
    void attack() {
        fire();
        framesUntil([this] { return !isFrozen(); });
    }

    bool isFrozen() const {
        return hero().moveFunc == Handler(hero().controller, &S_RobotController::nullFunc);
    }

    /// Whether some key moves the hero.
    bool canWalk() {
        const Point before = position();
        return std::ranges::any_of(FOUR_DIRECTIONS, [&](Direction direction) {
            walk(direction, 2);
            return position() != before;
        });
    }

    S_AbstractItem* drop(std::string_view className, Cell cell) const {
        return makeItem(&game(), className, cell);
    }

    /// Lets a robot take a pick-up from its own cell, which takes one frame.
    void give(std::string_view className, int slot = 0) {
        drop(className, robot(slot).view->cell());
        frames(1);
    }

    S_Box* box(Cell cell) const { return make<S_Box>(cell, true, create<SpriteProxy>()); }

    S_Box* wall(Cell cell) const {
        map().getGrid(cell).fixedBox = 1;
        return make<S_Box>(cell, false, create<SpriteProxy>());
    }

    /// One of the hero's bombs, laid from afar.
    S_Bomb* bomb(Cell cell) const { return make<S_Bomb>(&hero(), cell); }

    int framesUntil(const std::function<bool()>& condition, int limit = 600) {
        int count = 0;
        for (; !condition() && count < limit; ++count) {
            frames(1);
        }
        EXPECT_TRUE(condition()) << "not within " << limit << " frames";
        return count;
    }

    std::vector<Cell> burningCells() const {
        return map().findCells([this](Cell cell) { return map().getFire(cell); });
    }

    /// What stands in the floor layer and above it, to see that an effect leaves nothing behind.
    int displayCount() const {
        return view().numChildren() + view().floorContainer()->numChildren();
    }

private:
    static MatchSetup emptied(MatchSetup chosen) {
        chosen.bare = true;
        chosen.enemies = 4 - chosen.players;
        return chosen;
    }
};

/// For the rules that must hold whichever way the hero faces.
class EveryDirection : public testing::TestWithParam<Direction> {
protected:
    /// The cell that many steps from the middle.
    static Cell ahead(int steps) { return Bout::MIDDLE + getStep(GetParam()) * steps; }

    /// One step at a right angle to the direction.
    static Cell aside() { return {getStep(GetParam()).y, getStep(GetParam()).x}; }
};

inline std::string directionName(const testing::TestParamInfo<Direction>& info) {
    return std::string(nameOf(info.param).substr(1));
}

}  // namespace fuselo
