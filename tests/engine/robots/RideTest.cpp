/*
 * Checks the four rides: their picture and speed, the frog's hop, the sealion's smash, and what a
 * hit or an expiry does in the middle of one. The Riding tests place things with ahead(), so the
 * same scene runs in all four directions, while the plain tests ride to the right. A hop or smash
 * holds the robot in a state of its own, and most tests check that it returns to NORMAL on a
 * proper cell.
 */
#include "engine/commands/S_ImmortalCommand.h"
#include "engine/commands/S_TryToKillCommand.h"
#include "engine/robots/Bout.h"
#include "foundation/RootConstants.h"
#include "platform/skeleton/Armature.h"

namespace fuselo {

namespace {

using Riding = EveryDirection;
INSTANTIATE_TEST_SUITE_P(, Riding, testing::ValuesIn(FOUR_DIRECTIONS), directionName);

TEST_P(Riding, EachRideHasItsOwnPictureAndSpeedAndTheRobotsOwnSpeedComesBack) {
    const std::tuple<const char*, const char*, double> rides[] = {
        {"S_CarProp", "tractor", 1.3},
        {"S_FrogProp", "frog", 0.9},
        {"S_DragonProp", "sealion", 1.2},
        {"S_MotoCycleProp", "skate", 1.4}};
    Bout bout;
    // Counted before the first ride, so a picture left behind by any change of ride shows up as a
    // difference.
    const int displays = bout.displayCount();
    for (const auto& [className, vehicle, factor] : rides) {
        // Starting five cells back leaves enough room to ride, whichever direction is tested.
        bout.place(0, ahead(-5));
        bout.give(className);
        bout.give("S_SpeedProp");
        bout.walk(GetParam(), 30);
        const Point before = bout.position();
        bout.walk(GetParam(), 1);
        // The speed pick-ups taken so far must not show while riding: the tractor moves 1.3 * 1.3
        // / 0.4 = 4.225 pixels in a frame, however many there were.
        EXPECT_NEAR((bout.position() - before).length(), 1.3 * factor / 0.4, 1e-3);

        const S_RobotView& view = *bout.hero().view;
        EXPECT_EQ(view.currentRideArmature()->currentAnimation(), "move");
        EXPECT_EQ(view.currentArmature()->currentAnimation(), vehicle);
        EXPECT_TRUE(view.outermostDisplay()->contains(view.currentClip()));
        // A negative a in the matrix means a mirrored picture, which is wanted only for the way to
        // the right.
        EXPECT_EQ(view.currentClip()->globalMatrix().a < 0, GetParam() == Direction::RIGHT);
        EXPECT_EQ(bout.displayCount(), displays);
    }

    strikeRobot(&bout.hero());
    bout.frames(30);
    // The hit costs the ride and not the life. Now the four speed pick-ups count: 1.3 + 4 * 0.1 =
    // 1.7.
    EXPECT_NEAR(bout.model().velocity, 1.7, 1e-9);
    EXPECT_EQ(bout.hero().view->currentClip()->scaleX(), GetParam() == Direction::RIGHT ? -1 : 1);
    EXPECT_EQ(bout.displayCount(), displays);
}

TEST_P(Riding, TheFrogHopsOverOneObstacleButNotOverTwo) {
    Bout bout;
    bout.give("S_FrogProp");
    bout.wall(ahead(1));
    bout.box(ahead(4));
    bout.box(ahead(5));
    theInput().keyDown(Bout::keyOf(GetParam()));
    bout.frames(12);
    // Struck in mid-hop, the frog's rider must stay TRAPPED and finish the hop.
    strikeRobot(&bout.hero());
    EXPECT_EQ(bout.state(), RobotState::TRAPPED);

    bout.framesUntil([&] { return bout.state() == RobotState::NORMAL; }, 25);
    EXPECT_EQ(bout.position(), cornerOf(ahead(2)));
    EXPECT_EQ(bout.hero().view->outermostDisplay()->parent(), bout.view().floorContainer());
    // The key is still held, so the robot rides on to the cell before the two boxes, which
    // together are too wide to hop.
    bout.frames(60);
    EXPECT_EQ(bout.position(), cornerOf(ahead(3)));
}

TEST_P(Riding, AFrogThatLandsOnAnotherRideFinishesItsHopFirst) {
    Bout bout;
    bout.give("S_FrogProp");
    bout.wall(ahead(1));
    bout.drop("S_CarProp", ahead(2));
    bout.walk(GetParam(), 2);
    // The wait ends in the frame in which the ride changes, so the robot must be free and exactly
    // on its cell at that moment, not some frames later.
    bout.framesUntil([&] { return bout.model().vehicle == "tractor"; }, 30);
    EXPECT_EQ(bout.state(), RobotState::NORMAL);
    EXPECT_EQ(bout.position(), cornerOf(ahead(2)));
    EXPECT_TRUE(bout.canWalk());
}

TEST(Frog, AHitAfterAnImmunityHasEndedInMidHopDoesNotLeaveTheRobotInTheWall) {
    Bout bout;
    bout.give("S_FrogProp");
    bout.wall({9, 7});
    bout.game().make<S_ImmortalCommand>(&bout.hero());
    // Timed so that the immunity ends during the hop that follows; only then can the strike
    // destroy the ride above the wall.
    bout.frames(68);
    bout.walk(Direction::RIGHT, 13);
    strikeRobot(&bout.hero());
    ASSERT_EQ(bout.state(), RobotState::VEHICLE_DESTROY);
    bout.frames(30);
    EXPECT_EQ(bout.position(), cornerOf({10, 7}));
    EXPECT_TRUE(bout.canWalk());
}

TEST_P(Riding, TheSealionSmashesBreakableBoxesForNoPointsAndStopsAtFixedOnes) {
    Bout bout;
    bout.give("S_DragonProp");
    bout.box(ahead(1));
    bout.wall(ahead(3));
    theInput().keyDown(Bout::keyOf(GetParam()));
    bout.frames(1);
    EXPECT_EQ(bout.state(), RobotState::INVINCIBLE);
    // The box outlasts the start of the smash by about 19 frames, during which the robot is
    // INVINCIBLE.
    EXPECT_NEAR(bout.framesUntil([&] { return !bout.map().getBox(ahead(1)); }), 19, 1);
    bout.frames(60);
    EXPECT_EQ(bout.position(), cornerOf(ahead(2)));
    EXPECT_EQ(bout.state(), RobotState::NORMAL);
    EXPECT_EQ(bout.player(0).boxPoint, 0);
}

TEST(Sealion, LeavesABoxAloneThatHasTakenThePlaceOfItsOwn) {
    Bout bout;
    bout.give("S_DragonProp");
    S_Box* first = bout.box({9, 7});
    bout.walk(Direction::RIGHT, 3);
    first->dispose();
    // The new box stands on the same cell, so a smash that remembered only the cell would destroy
    // it too.
    S_Box* second = bout.box({9, 7});
    bout.frames(30);
    EXPECT_EQ(bout.map().getBox({9, 7}), second);
    EXPECT_TRUE(bout.canWalk());
}

TEST(Ride, AHopOrASmashWhoseAnimationNeverEndsFreesTheRiderWithinTwoSeconds) {
    constexpr int LIMIT_FRAMES = 2 * RootConstants::GAME_FRAMERATE;
    const std::tuple<const char*, RobotState> rides[] = {{"S_FrogProp", RobotState::TRAPPED},
                                                         {"S_DragonProp", RobotState::INVINCIBLE}};
    for (const auto& [className, holding] : rides) {
        Bout bout;
        bout.give(className);
        // One box serves both rides: the frog hops over it and the sealion smashes it.
        bout.box({9, 7});
        theInput().keyDown(Key::RIGHT);
        bout.framesUntil([&, holding = holding] { return bout.state() == holding; }, 10);
        theInput().keyUp(Key::RIGHT);
        // Held on its first frame, as a turn leaves the armature that it was playing.
        bout.hero().view->currentRideArmature()->stop();

        const int frames =
            bout.framesUntil([&] { return bout.state() == RobotState::NORMAL; }, LIMIT_FRAMES + 5);
        // The lower bound shows that the time limit freed the rider, since an animation that ends
        // normally would do so much sooner.
        EXPECT_GT(frames, LIMIT_FRAMES - 20) << className;
        EXPECT_TRUE(bout.canWalk()) << className;
    }
}

TEST(Shoes, AreLostToARideAndGiveARiderNothing) {
    Bout bout;
    bout.give("S_BombShoesProp");
    bout.give("S_MotoCycleProp");
    // The first shoes go when the ride begins, and these come while riding. If either pair still
    // worked, one of the two walks would push the bomb away.
    bout.give("S_BombShoesProp");
    S_Bomb* bomb = bout.bomb({9, 7});
    bout.walk(Direction::RIGHT, 5);
    strikeRobot(&bout.hero());
    bout.frames(30);
    bout.walk(Direction::RIGHT, 5);
    EXPECT_EQ(bomb->position(), cornerOf({9, 7}));
}

}  // namespace

}  // namespace fuselo
