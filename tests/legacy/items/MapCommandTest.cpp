/*
 * Checks the commands by which the map moves a robot: throws, slide tables, transfers and water
 * slides. A test puts an obstacle, tile or open edge in the way, lets the command run over some
 * frames and compares the place where the robot comes to rest. The robot must end exactly on a
 * cell and be free to walk again.
 */
#include <gmock/gmock.h>

#include "foundation/robot/CommandChain.h"
#include "legacy/commands/map/MapCommands.h"
#include "legacy/items/TestRange.h"
#include "legacy/maps/platform/SlideTablePlatForm.h"
#include "legacy/maps/platform/WaterSlide.h"

namespace fuselo::legacy {
namespace {

using enum Direction;

class LegacyMapCommand : public TestRange {
protected:
    // Sets the throw up in the model and waits until the game clears hitHand, which marks the end
    // of the trip. A failed assertion here leaves this helper but not the calling test.
    void throwHero(Direction direction) {
        hero->model->hitHand = true;
        hero->model->pushDirect = direction;
        hero->model->pushSpeed = 15;
        ASSERT_TRUE(runUntil([&] { return !hero->model->hitHand; }, 40));
    }
};

TEST_F(LegacyMapCommand, AThrownRobotStopsBeforeTheSameObstacleEveryTime) {
    begin();
    addBox({9, 5}, true);
    // The second throw starts right against the box and must not press the hero into it.
    for (int trip = 0; trip < 2; ++trip) {
        throwHero(RIGHT);
        EXPECT_EQ(hero->view->position(), cornerOf({8, 5}));
    }
    walk(DOWN, 15);
    EXPECT_EQ(hero->view->cell(), (Cell{8, 6}));
}

TEST_F(LegacyMapCommand, AThrowCarriesARobotOnAcrossASlideTable) {
    begin();
    // The table points down, but a robot in flight has to keep its own direction.
    make<SlideTablePlatForm>(Cell{6, 5}, DOWN);
    addBox({9, 5}, true);
    throwHero(RIGHT);
    EXPECT_EQ(hero->view->position(), cornerOf({8, 5}));
}

TEST_F(LegacyMapCommand, ATripEndsAtAnOpenEdge) {
    begin();
    // Without the border box the trip must end on row 0 and not leave the grid.
    map().deleBox({5, 0});
    throwHero(UP);
    EXPECT_EQ(hero->view->position(), cornerOf({5, 0}));
}

TEST_F(LegacyMapCommand, ATransferIsImmuneAndEndsAtFullOpacity) {
    begin();
    // The hero's own movement is switched off first, so that nothing but the transfer moves it.
    hero->moveFunc = {hero->controller, &RobotController::nullFuc};
    hero->controller->robotMoveStop();
    hero->inEngineArr->addCommand(game->make<SendRobotCommand>(hero, Cell{9, 9}));
    // One frame before the end the hero is still faint and immune. The last frame restores opacity
    // and state together.
    frames(29);
    EXPECT_EQ(hero->model->state, RobotState::INVINCIBLE);
    EXPECT_NEAR(hero->view->mc->alpha(), 0.275, 1e-9);
    frames(1);
    EXPECT_EQ(hero->view->position(), cornerOf({9, 9}));
    EXPECT_EQ(hero->model->state, RobotState::NORMAL);
    EXPECT_EQ(hero->view->mc->alpha(), 1);
}

TEST_F(LegacyMapCommand, WaterSlidesSweepAWalkerAndSpeedAHovercraft) {
    begin();
    hero->engineArr->addCommand(game->make<WaterSlideCommand>(hero));
    for (const int x : {6, 7, 8}) {
        make<WaterSlide>(Cell{x, 5}, std::vector<SlideSwitch*>{}, RIGHT, 60);
    }
    place(hero, {6, 5}, RIGHT);
    // The three slides carry the hero to {9,5}, the first cell behind them.
    frames(25);
    EXPECT_EQ(hero->view->position(), cornerOf({9, 5}));
    EXPECT_EQ(hero->fallDirection, LEFT);

    give(hero, "HooverCraftInSpeedMode");
    const double velocity = hero->model->velocity;
    place(hero, {6, 5}, RIGHT);
    frames(5);
    // The slide adds 1 to the craft's speed along its own direction and nothing across it.
    EXPECT_DOUBLE_EQ(hero->model->velocity, velocity + 1);
    place(hero, {6, 5}, UP);
    EXPECT_DOUBLE_EQ(hero->model->velocity, velocity);
}

}  // namespace
}  // namespace fuselo::legacy
