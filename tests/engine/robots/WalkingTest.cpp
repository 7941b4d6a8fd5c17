/*
 * Checks how a robot moves from cell to cell and how key events become movement. The Walking tests
 * run in four directions against boxes, bombs, corners and the ring; the RobotCells tests pin down
 * the pixel limits between cells. The Keys tests send presses and releases in a chosen order,
 * often around a freeze or a pause, and use stepOf to see which direction wins. The last one
 * drives the hero by events from a virtual keyboard instead.
 */
#include "engine/gameEngine/robot/S_AIInteractiveController.h"
#include "engine/robots/Bout.h"
#include "foundation/data/RobotAction.h"
#include "foundation/robot/AIEvent.h"
#include "platform/skeleton/Armature.h"
#include "widgets/AbstractUI.h"
#include "widgets/UIEvent.h"

namespace fuselo {

namespace {

using Walking = EveryDirection;
INSTANTIATE_TEST_SUITE_P(, Walking, testing::ValuesIn(FOUR_DIRECTIONS), directionName);

TEST_P(Walking, StopsFlushAgainstBoxesBombsAndTheRingButNotAtRobots) {
    Bout bout;
    // This robot stands in the way and must not stop the hero, unlike the box two cells further
    // on.
    bout.place(1, ahead(1));
    S_Box* box = bout.box(ahead(3));
    bout.walk(GetParam(), 40);
    EXPECT_EQ(bout.position(), cornerOf(ahead(2)));
    // The map has to follow the walk: the hero is listed once on its new cell and no longer on the
    // one it left.
    EXPECT_EQ(bout.map().getRobot(ahead(2)), std::vector{&bout.hero()});
    EXPECT_TRUE(bout.map().getRobot(Bout::MIDDLE).empty());

    box->dispose();
    // Disposing of the box and taking it off the map are separate steps; both are done so that the
    // next walk finds the cell free.
    bout.map().deleBox(ahead(3));
    S_Bomb* bomb = bout.bomb(ahead(4));
    bout.walk(GetParam(), 30);
    EXPECT_EQ(bout.position(), cornerOf(ahead(3)));

    bomb->dispose();
    bout.map().deleBomb(ahead(4), bomb);
    bout.walk(GetParam(), 80);
    EXPECT_TRUE(isInsideRing(bout.hero().view->cell()));
    // The cell reached is inside the ring and the next one is not, so the robot went as far as it
    // could.
    EXPECT_FALSE(isInsideRing(bout.hero().view->cell() + getStep(GetParam())));
}

TEST_P(Walking, SlidesRoundACornerOnlyWhileTheCellAheadOfTheCentreIsFree) {
    Bout bout;
    // The walls stand on both sides of the free cell ahead, so the robot gets through only when it
    // is in line with the gap.
    bout.wall(ahead(1) + aside());
    bout.wall(ahead(1) - aside());
    for (const double offset : {-14.0, 14.0}) {
        const Point start = cornerOf(Bout::MIDDLE) + toPoint(aside()) * offset;
        bout.hero().view->setPosition(start);
        // Clears the speed left by the previous pass, so that both offsets start from rest.
        bout.model().speed = {};
        bout.walk(GetParam(), 1);
        const Point slid = bout.position() - start;
        // The first frame goes wholly sideways, towards the gap: from an offset of 14 to 12.7, or
        // from -14 to -12.7.
        EXPECT_NEAR((slid + toPoint(aside()) * std::copysign(1.3, offset)).length(), 0, 1e-9);

        bout.walk(GetParam(), 30);
        const Point way = bout.position() - cornerOf(Bout::MIDDLE);
        // This product is the part of the way that lies across the walking direction. Zero means
        // that the robot is exactly in line, without a rounding remainder.
        EXPECT_EQ(way.x * aside().x + way.y * aside().y, 0);
        EXPECT_GT(way.length(), 60);
    }

    // Cells are 30 pixels wide, so at 16 the centre has passed the half of 15 and lies in the next
    // lane, where a wall is ahead. The robot must not slide back from there.
    const Point beyondHalf = cornerOf(Bout::MIDDLE) + toPoint(aside()) * 16;
    bout.hero().view->setPosition(beyondHalf);
    bout.walk(GetParam(), 10);
    EXPECT_EQ(bout.position(), beyondHalf);
}

TEST_P(Walking, ShowsOneFigureOfThatDirectionWhichWalksAndStands) {
    Bout bout;
    const int displays = bout.displayCount();
    bout.walk(GetParam(), 3);
    const Ref<Armature> figure = bout.hero().view->currentArmature();
    EXPECT_EQ(figure->name(), nameOf(GetParam()));
    EXPECT_EQ(figure->currentAnimation(), "move");
    // The figure is mirrored for the right, so left and right can share one drawing.
    EXPECT_EQ(figure->display()->scaleX(), GetParam() == Direction::RIGHT ? -1 : 1);
    EXPECT_EQ(figure->display()->position(), (bout.position() + Point{15, 10}));
    // The figure of the new direction replaces the old one; an unchanged count shows that none is
    // left over.
    EXPECT_EQ(bout.displayCount(), displays);

    const Point stood = bout.position();
    bout.frames(2);
    EXPECT_EQ(figure->currentAnimation(), "normal");
    EXPECT_EQ(bout.position(), stood);
}

TEST(RobotCells, TheOwnCellAndTheArrivalCellChangeAtTheirOwnPixels) {
    Bout bout;
    S_AbstractRobot& hero = bout.hero();
    // Moves the hero and returns it, so that each line below can state a position and its cell
    // together.
    const auto at = [&hero](double x, double y) -> S_AbstractRobot& {
        hero.view->setPosition({x, y});
        return hero;
    };
    // The own cell changes at different offsets across and down: x = 45 is 15 past the corner of
    // cell 1, y = 50 is 20 past it.
    EXPECT_EQ(at(44.9, 49.9).view->cell(), (Cell{1, 1}));
    EXPECT_EQ(at(45, 50).view->cell(), (Cell{2, 2}));
    EXPECT_EQ(at(34, 30).getXGrid(Direction::LEFT), 1);
    EXPECT_EQ(at(35, 30).getXGrid(Direction::LEFT), 2);
    EXPECT_EQ(at(30, 54).getYGrid(Direction::DOWN), 1);
    EXPECT_EQ(at(30, 55).getYGrid(Direction::DOWN), 2);
    // For a sideways direction the row changes sooner than for DOWN: 45 is already row 2 here,
    // while DOWN still gives row 1 at 54.
    EXPECT_EQ(at(30, 45).getYGrid(Direction::LEFT), 2);
}

TEST(RobotCells, FreeCellsKeepClearOfRobotsPickUpsAndReservedCellsButNotOfFire) {
    Bout bout;
    bout.drop("S_NumProp", {7, 6});
    bout.map().setIgnore({9, 6}, true);
    bout.map().setFire({9, 8}, true);
    // The cell with the pick-up and the reserved one are missing from the result, but {9, 8} is
    // offered although it burns.
    EXPECT_EQ(S_AbstractMoveObject::getAllEmptyPositions(&bout.map(), 5, 6, 5, 6),
              (std::vector<Cell>{{7, 8}, {9, 8}}));
    // With no cell to offer, the result is nullopt and not some fallback cell.
    EXPECT_EQ(S_AbstractMoveObject::containerMove(&bout.map(), 6, 6, 6, 6), std::nullopt);
}

/// The way the hero goes in the next frame.
Direction stepOf(Bout& bout) {
    const Point before = bout.position();
    bout.frames(1);
    const Point way = bout.position() - before;
    // Only the signs of the way count: a move of (-3, 0) becomes {-1, 0}, which is LEFT, and
    // standing still gives NONE.
    return getDir({(way.x > 0) - (way.x < 0), (way.y > 0) - (way.y < 0)});
}

TEST(Keys, TheLastDirectionPressedWinsAndTheOthersTakeOverAgain) {
    Bout bout;
    const auto step = [&bout] { return stepOf(bout); };
    theInput().keyDown(Key::LEFT);
    theInput().keyDown(Key::UP);
    // The repeated event must not make LEFT the newest key, or UP would lose its turn.
    theInput().keyDown(Key::LEFT);  // auto-repeat
    EXPECT_EQ(step(), Direction::UP);
    theInput().keyUp(Key::UP);
    EXPECT_EQ(step(), Direction::LEFT);
    EXPECT_EQ(bout.model().robotDirect, Direction::LEFT);
    theInput().keyUp(Key::LEFT);
    EXPECT_EQ(step(), Direction::NONE);
}

TEST(Keys, ReleasingADirectionThatDoesNotMoveTheRobotKeepsItGoing) {
    Bout bout;
    theInput().keyDown(Key::LEFT);
    theInput().keyDown(Key::UP);
    theInput().keyUp(Key::LEFT);
    EXPECT_EQ(stepOf(bout), Direction::UP);
    EXPECT_EQ(bout.model().robotDirect, Direction::UP);
    // The released key must also leave the list of held directions, or it could take over later.
    EXPECT_EQ(bout.model().movArr, std::vector{Direction::UP});
}

TEST(Keys, ADirectionHeldThroughAFreezeComesBackOnlyWithItsNextKeyDown) {
    for (const bool repeated : {false, true}) {
        Bout bout;
        S_RobotController& controller = *bout.hero().controller;
        theInput().keyDown(Key::LEFT);
        controller.freeze();
        controller.release();
        // After the release the robot goes on to the left, although no new key event has come.
        EXPECT_EQ(stepOf(bout), Direction::LEFT);
        EXPECT_EQ(bout.model().robotDirect, Direction::LEFT);
        if (repeated) {
            theInput().keyDown(Key::LEFT);  // auto-repeat
        }
        // The short press of UP takes over and ends at once. LEFT can follow only if a key-down
        // since the freeze has put it back among the held keys.
        bout.press(Key::UP);
        EXPECT_EQ(stepOf(bout), repeated ? Direction::LEFT : Direction::NONE) << repeated;
        theInput().keyUp(Key::LEFT);
    }
}

TEST(Keys, WhatTheKeysDoDuringAPauseTellsWhereTheRobotGoesOnResuming) {
    Bout bout;
    theInput().keyDown(Key::LEFT);
    bout.frames(2);
    bout.press('P');
    // Both changes happen while the match stands still, so they must be remembered without moving
    // the robot.
    theInput().keyUp(Key::LEFT);
    theInput().keyDown(Key::DOWN);
    const Point paused = bout.position();
    bout.frames(5);
    EXPECT_EQ(bout.position(), paused);

    ASSERT_NE(bout.view().pauseHelp(), nullptr);
    bout.view().pauseHelp()->dispatchEvent(UIEvent::RESUME);
    // Resuming need not move the robot in the very next frame, so the test waits for the first
    // movement before it reads the direction.
    bout.framesUntil([&] { return bout.position() != paused; });
    EXPECT_EQ(stepOf(bout), Direction::DOWN);
    theInput().keyUp(Key::DOWN);
}

TEST(Keys, AFrozenRobotLaysNothingAndGoesOnAsTheKeysStandWhenItIsReleased) {
    Bout bout;
    S_RobotController& controller = *bout.hero().controller;
    theInput().keyDown(Key::LEFT);
    controller.freeze();
    theInput().keyUp(Key::LEFT);
    theInput().keyDown(Key::RIGHT);
    bout.fire();
    bout.hero().setState(RobotState::TRAPPED);
    // A release in a state other than NORMAL must have no effect, so the robot stays where it is
    // until the second release below.
    controller.release();
    bout.frames(3);
    EXPECT_EQ(bout.position(), cornerOf(Bout::MIDDLE));

    bout.hero().setState(RobotState::NORMAL);
    controller.release();
    bout.frames(3);
    EXPECT_GT(bout.position().x, cornerOf(Bout::MIDDLE).x);
    // The action key pressed during the freeze is dropped, not saved up for the release.
    EXPECT_EQ(bout.model().bombNum, 0);

    theInput().keyUp(Key::RIGHT);
    const Point stood = bout.position();
    bout.frames(3);
    EXPECT_EQ(bout.position(), stood);
}

TEST(Keys, EachOfTwoPlayersHearsOnlyItsOwn) {
    Bout bout({.players = 2});
    bout.place(1, {3, 3});
    bout.hold('D', 10);
    bout.press(Key::ENTER);
    // Each key must act on its own robot and leave the other alone, so both positions and both
    // bomb counts are checked.
    EXPECT_EQ(bout.hero().view->cell(), (Cell{9, 7}));
    EXPECT_EQ(bout.robot(1).view->position(), cornerOf({3, 3}));
    EXPECT_EQ(bout.model(0).bombNum, 0);
    EXPECT_EQ(bout.model(1).bombNum, 1);
}

TEST(Keys, AVirtualKeyboardTakesOverAnyRobot) {
    Bout bout;
    // Asking for the virtual keyboard already takes the hero away from the ordinary keys, as the
    // next check shows.
    S_AIInteractiveController& keys = *bout.hero().virtualKeyboard();
    EXPECT_FALSE(bout.canWalk());

    keys.dispatchEvent(AIEvent(RobotAction::KEY_DOWN, "_Left"));
    keys.dispatchEvent(AIEvent(RobotAction::KEY_DOWN, "_Left"));
    // An event that carries the action's own name instead of a direction is the action key; it
    // lays the bomb found on the middle cell at the end.
    keys.dispatchEvent(AIEvent(RobotAction::KEY_DOWN, RobotAction::KEY_DOWN));
    keys.dispatchEvent(AIEvent(RobotAction::KEY_UP, RobotAction::KEY_UP));
    bout.frames(10);
    keys.dispatchEvent(AIEvent(RobotAction::KEY_UP, "_Left"));
    // Turns the robot without walking it, so it faces up but is still on {7, 7} after 20 more
    // frames.
    keys.turnHandle(Direction::UP);
    bout.frames(20);
    EXPECT_EQ(bout.hero().view->cell(), (Cell{7, 7}));
    EXPECT_EQ(bout.model().robotDirect, Direction::UP);
    EXPECT_EQ(bout.map().getBomb(Bout::MIDDLE).size(), 1U);
}

}  // namespace

}  // namespace fuselo
