/*
 * Puts robots and bombs on or near boards, ice, crabs, trains, bubbles, rebounds and flags, and
 * checks what happens to them frame by frame. Most tests share a bare match with one human and two
 * enemies, place the pieces, and then count frames until a state changes. The moment a robot is
 * placed is thus part of the test, and moving a call by one frame can change the result. The
 * railway tests add a helper that lays track, and the flag tests build their own matches because
 * they need another mode.
 */
#include <gmock/gmock.h>

#include "engine/bombs/S_DropBombs.h"
#include "engine/commands/S_HVDirection.h"
#include "engine/commands/S_ImmortalCommand.h"
#include "engine/gameEngine/GridGeometry.h"
#include "engine/items/ItemClass.h"
#include "engine/maps/S_Box.h"
#include "engine/maps/platform/S_BubblePlatform.h"
#include "engine/maps/platform/S_BubbleView.h"
#include "engine/maps/platform/S_CrabPlatform.h"
#include "engine/maps/platform/S_CrabView.h"
#include "engine/maps/platform/S_DivingBoard.h"
#include "engine/maps/platform/S_Flag.h"
#include "engine/maps/platform/S_IcePlatform.h"
#include "engine/maps/platform/S_RailWayPlatform.h"
#include "engine/maps/platform/S_Rebound.h"
#include "engine/maps/platform/S_ToyTrain.h"
#include "platform/input/InputEvents.h"
#include "support/MatchFixture.h"

namespace fuselo {
namespace {

using testing::UnorderedElementsAre;

class Tiles : public testing::Test {
protected:
    RobotState state(int slot = 0) const { return match.robot(slot).model->state; }
    double cost(Cell cell) const { return map.getNode(cell)->costMultiplier; }

    // The search leaves out column 0 and row 0, so fire marks there do not show in the result.
    std::vector<Cell> dangerous() const {
        return map.findCells([&](Cell cell) { return map.getFire(cell); });
    }

    /// How many frames pass until the condition holds; -1 if it never does.
    int framesUntil(const std::function<bool()>& condition, int limit = 2000) {
        // The condition is checked before the first frame, so 0 means it held already; tests that
        // ask for more than 0 also demand that it did not. It runs once per frame, which lets a
        // condition keep state from one frame to the next.
        for (int frames = 0; frames <= limit; ++frames) {
            if (condition()) {
                return frames;
            }
            match.frames(1);
        }
        return -1;
    }

    // Really moves the robot and takes five frames, so it comes after the checks of position. The
    // cell below must be free, or a robot that can walk would look stuck.
    bool canWalk() {
        const double before = match.robot(0).view->yPos();
        match.hold(Key::DOWN, 5);
        return match.robot(0).view->yPos() > before;
    }

    // Slot 0 is the human that the keys steer; slots 1 and 2 are the enemies.
    MatchFixture match{{.mode = "kill", .enemies = 2, .bare = true}};
    S_Map& map = match.map();
};

TEST_F(Tiles, ABoardThrowsTwoCellsOrAfterFiveSecondsFour) {
    for (const Direction direction : FOUR_DIRECTIONS) {
        const Cell board{8, 7};
        auto* tile = match.make<S_DivingBoard>(board, direction);
        for (const int cells : {2, 4}) {
            const Cell landing = board + getStep(direction) * cells;
            // Both landing cells are kept from counting as empty before anyone flies. For a board
            // facing right they are {10, 7} and {12, 7}.
            EXPECT_FALSE(map.isEmpty(landing));
            match.place(0, board);
            match.frames(20);
            EXPECT_EQ(state(), RobotState::TRAPPED);
            match.hold(Key::DOWN, 5);
            // While in the air the robot is listed on no cell that the search visits, and the held
            // key does not steer it.
            EXPECT_TRUE(map.findCells([&](Cell cell) {
                               return std::ranges::count(map.getRobot(cell), &match.robot(0));
                           })
                            .empty());

            match.frames(20);
            // The flight is over after 20 + 5 + 20 = 45 frames, the span the other board tests
            // wait as well.
            EXPECT_EQ(match.robot(0).view->position(), cornerOf(landing));
            EXPECT_THAT(map.getRobot(landing), testing::ElementsAre(&match.robot(0)));
            // The figure leaves the floor's container for the flight and must be back in it after
            // the landing.
            EXPECT_EQ(match.robot(0).view->outermostDisplay()->parent(),
                      match.view().floorContainer());
            // Lets the board's count run out between the throws, so that the second one goes four
            // cells.
            match.frames(200);
        }
        // The next direction uses the same cell, so the old board has to go first.
        tile->dispose();
    }
    EXPECT_TRUE(canWalk());
}

TEST_F(Tiles, ABoardCountsAfterItsRobotCheckOnceItHasThrown) {
    const Cell board{5, 5};
    const auto isTrapped = [&](int slot) { return state(slot) == RobotState::TRAPPED; };
    const auto landing = [&](int slot) {
        match.frames(45);
        // Cells are 30 wide, so an offset of 60 is a throw of two cells and 120 one of four.
        return (match.robot(slot).view->position() - cornerOf(board)).x / 30;
    };
    {
        // Until then the count comes first, and a robot that arrives as it runs out flies far.
        auto* tile = match.make<S_DivingBoard>(board, Direction::RIGHT);
        // The robot arrives one frame short of the switch. In the next frame the count is
        // completed before the robot is noticed, hence four cells.
        match.frames(S_DivingBoard::TIME_FOR_CHANGE - 1);
        match.place(0, board);
        EXPECT_EQ(landing(0), 4);
        tile->dispose();
    }
    match.make<S_DivingBoard>(board, Direction::RIGHT);
    match.place(1, board);
    // A board that has not thrown yet catches a robot in the first frame.
    match.frames(1);
    ASSERT_TRUE(isTrapped(1));
    // One that waits flies as soon as the board has swung back; that throw is not counted.
    match.place(2, board);
    const int swing = framesUntil([&] { return isTrapped(2); });
    // More than one frame shows that the board had to swing back before it could throw again.
    ASSERT_GT(swing, 1);

    // The count stands at 1, and the second swing lasts as long as the first. The robot arrives
    // in the 199th frame after it, as the count reaches the switch.
    match.frames(swing - 1 + S_DivingBoard::TIME_FOR_CHANGE - 2);
    match.place(0, board);
    EXPECT_EQ(landing(0), 2) << "the board switched before it threw";
    // It switches as soon as it has swung back.
    match.place(0, board);
    EXPECT_EQ(landing(0), 4);
}

TEST_F(Tiles, ABoardThrowsARiderWithItsRideAndWaitsOutAPause) {
    makeItem(&match.game(), "S_CarProp", {1, 1});
    // The ride lies on the robot's starting cell and is picked up during these frames, before the
    // robot is moved to the board.
    match.frames(3);
    match.make<S_DivingBoard>(Cell{5, 5}, Direction::LEFT);
    match.place(0, {5, 5});
    match.frames(10);
    match.view().gamePause();
    const Point inTheAir = match.robot(0).view->position();
    // 80 frames are more than a whole flight, so a flight that ignored the pause would have ended.
    // After it, 10 + 40 = 50 flown frames cover the 45 that are needed.
    match.frames(80);
    EXPECT_EQ(match.robot(0).view->position(), inTheAir);
    match.view().gameResume();
    match.frames(40);
    EXPECT_EQ(match.robot(0).view->position(), cornerOf({3, 5}));
    EXPECT_TRUE(match.robot(0).model->isRiding());
    EXPECT_EQ(match.view().numChildren(), 2) << "the shadow or the figure was left on top";
}

TEST_F(Tiles, ARobotWhoseImmunityEndsInTheAirIsOnItsCellAfterTheLanding) {
    match.make<S_DivingBoard>(Cell{5, 5}, Direction::RIGHT);
    match.game().make<S_ImmortalCommand>(&match.robot(0));
    // The wait uses up part of the immunity so that its end falls within the 45 frames of flight;
    // another length would test another case.
    match.frames(60);
    match.place(0, {5, 5});
    match.frames(45);
    EXPECT_THAT(map.getRobot({7, 5}), testing::ElementsAre(&match.robot(0)));
}

TEST_F(Tiles, TwoRobotsOnABoardFlyTogether) {
    match.make<S_DivingBoard>(Cell{5, 5}, Direction::RIGHT);
    // Both are placed before a frame runs, so a single throw has to take them along.
    match.place(1, {5, 5});
    match.place(2, {5, 5});
    match.frames(45);
    EXPECT_THAT(map.getRobot({7, 5}),
                testing::UnorderedElementsAre(&match.robot(1), &match.robot(2)));
}

TEST_F(Tiles, ABoardLeavesTheDeadAndTheGoneAlone) {
    match.make<S_DivingBoard>(Cell{5, 5}, Direction::RIGHT);
    match.place(1, {5, 5});
    // Marked dead before the first frame, so the board finds a dead robot. It neither moves the
    // robot nor makes its sound.
    match.robot(1).model->state = RobotState::DEAD;
    match.frames(5);
    EXPECT_EQ(match.robot(1).view->position(), cornerOf({5, 5}));
    EXPECT_EQ(match.takeSoundCount("sound_string"), 0);

    match.place(2, {5, 5});
    match.frames(10);
    // The robot is removed in mid-flight. The landing must not put it on {7, 5} or leave its
    // picture on the top layer.
    match.player(2).deleteRobot();
    match.frames(60);
    EXPECT_TRUE(map.getRobot({7, 5}).empty());
    EXPECT_EQ(match.view().numChildren(), 2);
}

TEST_F(Tiles, IceBreaksAfterFourSharedSecondsAndThenSwallows) {
    // Boxes all round keep the robots from sliding off.
    const Cell cell{5, 5};
    for (const Direction direction : FOUR_DIRECTIONS) {
        S_Box::placeUnseen(&match.game(), cell + getStep(direction));
    }
    auto* ice = match.make<S_IcePlatform>(cell);
    match.place(1, cell);
    match.frames(30);
    EXPECT_TRUE(match.robot(1).model->isOnIce);
    // Stepping off stops the wear without undoing it: the 100 frames away count for nothing.
    match.place(1, {10, 10});
    match.frames(100);

    match.place(0, cell);
    match.place(2, cell);
    match.robot(2).model->state = RobotState::INVINCIBLE;
    // 30 frames from the first visit and 130 now make 160, four seconds at 40 frames each. Two
    // robots standing on the ice together do not wear it any faster.
    EXPECT_EQ(framesUntil([&] { return ice->isBroken(); }), 130);
    // Broken ice first becomes very costly for path finding, and its node is blocked ten frames
    // later. By then the ordinary robot falls, while the invincible one keeps its state.
    EXPECT_EQ(cost(cell), 1000);
    EXPECT_EQ(framesUntil([&] { return map.getNode(cell)->isBlock; }), 10);
    EXPECT_EQ(state(0), RobotState::FALL);
    EXPECT_EQ(state(2), RobotState::INVINCIBLE);
    EXPECT_EQ(match.takeSoundCount("sound_ice_crack"), 4);
}

TEST_F(Tiles, ACrabPatrolsItsLaneAndMarksTheCellsAroundIt) {
    S_Box::placeUnseen(&match.game(), {3, 7});
    S_Box::placeUnseen(&match.game(), {9, 7});
    // Despite its name, VERTICAL here gives a crab that moves along x; HORIZON gives one that
    // moves along y.
    auto* crab = match.make<S_CrabPlatform>(Cell{5, 7}, S_HVDirection::VERTICAL);
    // Both cells lie beyond the boxes that bound the patrol, yet they do not count as empty
    // either.
    EXPECT_FALSE(map.isEmpty({1, 7}) || map.isEmpty({15, 7}));
    ASSERT_GT(framesUntil([&] { return map.getPlatForm({7, 7}) == crab; }), 0);
    EXPECT_THAT(dangerous(), UnorderedElementsAre(Cell{6, 7}, Cell{7, 7}, Cell{8, 7}));
    // The crab's own cell costs 200, the next one 100, and two cells away the cost is back at 1.
    EXPECT_EQ(std::tuple(cost({5, 7}), cost({6, 7}), cost({7, 7})), std::tuple(1, 100, 200));
    EXPECT_EQ(map.getPlatForm({6, 7}), nullptr);

    // The start values lie outside the lane, so the first frame replaces both.
    double left = 1000;
    double right = 0;
    for (int frame = 0; frame < 2000; ++frame) {
        match.frames(1);
        left = std::min(left, crab->view->xPos());
        right = std::max(right, crab->view->xPos());
    }
    // Columns 4 and 8, the last free cells, start at 120 and 240. The crab turns 11 and 10 to the
    // left of those marks.
    EXPECT_EQ(left, 109);
    EXPECT_EQ(right, 230);
}

TEST_F(Tiles, ACrabTurnsAtTheEdgeOfTheGrid) {
    // Opens both ends of column 4, so the edge of the grid has to turn the crab and not a box.
    // Reaching row 3 after row 0 shows that it turned the second time too.
    map.deleBox({4, 0});
    map.deleBox({4, 14});
    auto* crab = match.make<S_CrabPlatform>(Cell{4, 13}, S_HVDirection::HORIZON);
    for (const int row : {14, 0, 3}) {
        EXPECT_GT(framesUntil([&] { return crab->view->yN() == row; }), 0) << row;
    }
}

TEST_F(Tiles, ACrabBitesTheUnprotectedThenStandsAndSetsOffBombs) {
    auto* crab = match.make<S_CrabPlatform>(Cell{5, 7}, S_HVDirection::VERTICAL);
    // The invincible robot stands nearer, so the crab has to pass it unbitten to reach the other.
    match.place(1, {6, 7});
    match.robot(1).model->state = RobotState::INVINCIBLE;
    match.place(2, {7, 7});
    ASSERT_GT(framesUntil([&] { return match.robot(2).isDead(); }), 0);
    EXPECT_EQ(match.takeSoundCount("sound_crabBite"), 1);
    const double bitAt = crab->view->xPos();
    // The crab stands still after its bite; the first change of position ends the wait.
    EXPECT_NEAR(framesUntil([&] { return crab->view->xPos() != bitAt; }), 81, 1);

    // Its own fuse would take five seconds.
    match.make<S_DropBombs>(nullptr, Cell{8, 7});
    match.frames(60);
    EXPECT_TRUE(map.getBomb({8, 7}).empty());
    // The crab has not reached the bomb's cell yet, so it set the bomb off from a distance.
    EXPECT_LT(crab->view->xN(), 8);
}

class Railway : public Tiles {
protected:
    // Lays one piece per step: from {4, 5} with step {0, 1} and count 3 it covers {4, 5}, {4, 6}
    // and {4, 7}.
    void lay(Cell from, Cell step, int count, S_RailWayDirection kind) {
        for (int index = 0; index < count; ++index) {
            match.make<S_RailWayPlatform>(from + step * index, kind);
        }
    }
};

TEST_F(Railway, ATrainMarksTheTrackAheadAndLapsItsLoop) {
    using enum S_RailWayDirection;
    auto* train = match.make<S_ToyTrain>(Cell{6, 4}, Direction::RIGHT);
    // The picture stands 2 to the right of the cell's corner, 6 * 30 = 180.
    EXPECT_EQ(train->container()->position(), (Point{182, 120}));
    for (const auto& [cell, kind] : {std::pair{Cell{4, 4}, TOP_LEFT},
                                     {{8, 4}, TOP_RIGHT},
                                     {{4, 8}, BOTTOM_LEFT},
                                     {{8, 8}, BOTTOM_RIGHT}}) {
        lay(cell, {}, 1, kind);
    }
    // The step of two skips {6, 4}, where the train stands. The loop still runs through that cell.
    lay({5, 4}, {2, 0}, 2, HORISON);
    lay({5, 8}, {1, 0}, 3, HORISON);
    lay({4, 5}, {0, 1}, 3, VERTICLE);
    lay({8, 5}, {0, 1}, 3, VERTICLE);
    match.frames(1);
    // Marked are the train's cell and the next three along the track, round the bend at {8, 4}.
    EXPECT_THAT(dangerous(), UnorderedElementsAre(Cell{6, 4}, Cell{7, 4}, Cell{8, 4}, Cell{8, 5}));
    EXPECT_EQ(cost({8, 5}), 1000);

    Point picture = train->container()->position();
    const auto reaches = [&](Cell cell) {
        // Stores the new position and yields the one from the last call, so each check compares
        // neighbouring frames. A new call of framesUntil adds one comparison without movement,
        // which does no harm.
        const Point before = std::exchange(picture, train->container()->position());
        EXPECT_LT((picture - before).length(), 5) << "the picture jumps";
        return train->position() == cornerOf(cell);
    };
    for (int lap = 0; lap < 3; ++lap) {
        // The middles of the four sides in driving order. Each must be reached within 200 frames,
        // and repeated laps would reveal a drift or a stop at the joint.
        for (const Cell cell : {Cell{8, 6}, Cell{6, 8}, Cell{4, 6}, Cell{6, 4}}) {
            ASSERT_GT(framesUntil([&] { return reaches(cell); }, 200), 0);
        }
    }
}

TEST_F(Railway, ATrainStunsAndSetsOffBombsUntilItsTrackEnds) {
    auto* train = match.make<S_ToyTrain>(Cell{10, 7}, Direction::RIGHT);
    // Six pieces cover columns 11 to 16, so the train comes to rest at {17, 7}, one cell past the
    // last. Its danger marks are gone by then.
    lay({11, 7}, {1, 0}, 6, S_RailWayDirection::HORISON);
    match.place(0, {11, 7});
    match.make<S_DropBombs>(nullptr, Cell{14, 7});
    EXPECT_EQ(framesUntil([&] { return state() == RobotState::STUN; }), 31);
    match.frames(120);
    EXPECT_TRUE(map.getBomb({14, 7}).empty());

    match.frames(200);
    EXPECT_EQ(train->position(), cornerOf({17, 7}));
    EXPECT_TRUE(dangerous().empty());
    // One sound for the whole ride: the robot is not stunned over and over while the train passes.
    EXPECT_EQ(match.takeSoundCount("sound_stun"), 1);
}

TEST_F(Tiles, ABubbleHoldsTheFirstUnprotectedRobotAndGivesItBackUnchanged) {
    match.place(1, {7, 5});
    match.robot(1).model->state = RobotState::INVINCIBLE;
    match.place(0, {7, 5});
    // Kept from before the bubble, so that the same figure can be compared once it has been set
    // free.
    const auto figure = match.robot(0).view->outermostDisplay();
    const Matrix before = figure->matrix();
    match.make<S_BubblePlatform>(Cell{4, 5}, Cell{6, 5}, Direction::RIGHT);
    EXPECT_NEAR(framesUntil([&] { return state() == RobotState::TRAPPED; }), 71, 1);
    EXPECT_EQ(state(1), RobotState::INVINCIBLE);
    EXPECT_FALSE(canWalk());

    // The five frames of canWalk have passed already, so the robot is held for about 140 in all.
    EXPECT_NEAR(framesUntil([&] { return state() == RobotState::NORMAL; }), 135, 1);
    match.frames(45);
    EXPECT_EQ(figure->parent(), match.view().floorContainer());
    EXPECT_EQ(figure->matrix(), before);
    EXPECT_EQ(figure->alpha(), 1);
    EXPECT_TRUE(canWalk());
}

TEST_F(Tiles, ABubbleBurstsOnABoxAndAtTheEdgeOfTheGrid) {
    // Opens the ring in row 5. In row 3 the bubble bursts on the ring's box at column 0; in row 5
    // it gets as far as column -1.
    map.deleBox({0, 5});
    for (const auto& [row, burstColumn] : {std::pair{3, 0}, {5, -1}}) {
        auto* bubble = match.make<S_BubblePlatform>(Cell{3, row}, Cell{1, row}, Direction::LEFT);
        EXPECT_GT(framesUntil([&] { return !bubble->view->container()->parent(); }, 300), 0);
        EXPECT_EQ(bubble->view->xN(), burstColumn);
        EXPECT_EQ(match.takeSoundCount("sound_bubbleCrack"), 1);
    }
}

TEST_F(Tiles, ReboundsWallOffTheirShapeAndTurnOnlyFlyingSkyBombs) {
    match.make<S_RightAngleRebound>(Cell{2, 4}, S_Rebound::UP_RIGHT);
    match.make<S_RightAngleRebound>(Cell{5, 4}, S_Rebound::DOWN_LEFT);
    // Each piece takes three cells of a two by two square whose lower left cell is the one given.
    // The free fourth cell is the inner corner: {3, 3} for the first, {5, 4} for the second.
    EXPECT_THAT(map.findCells([&](Cell cell) { return map.isRebound(cell) && map.isBlock(cell); }),
                UnorderedElementsAre(Cell{2, 4}, Cell{2, 3}, Cell{3, 4}, Cell{5, 3}, Cell{6, 3},
                                     Cell{6, 4}));
    match.make<S_RightAngleRebound>(Cell{2, 8}, S_Rebound::DOWN_RIGHT);
    match.make<S_RightAngleRebound>(Cell{5, 12}, S_Rebound::UP_LEFT);
    match.make<S_CrossRebound>(Cell{10, 8});
    match.make<S_RectRebound>(Cell{14, 11});

    struct Shot {
        Cell sensitive;
        Direction in;
        Direction out;
    };
    using enum Direction;
    // The bomb enters the inner corner in the first direction and leaves in the second. The cross
    // is tried at its four corners, and the square block sends a bomb straight back.
    constexpr Shot SHOTS[] = {{{3, 3}, DOWN, RIGHT},   {{5, 4}, UP, LEFT},
                              {{3, 8}, LEFT, DOWN},    {{5, 11}, RIGHT, UP},
                              {{12, 6}, LEFT, UP},     {{12, 8}, UP, RIGHT},
                              {{10, 8}, RIGHT, DOWN},  {{10, 6}, DOWN, LEFT},
                              {{13, 11}, RIGHT, LEFT}, {{14, 10}, DOWN, UP}};
    for (const auto& [sensitive, in, out] : SHOTS) {
        // Starts two cells before the corner: for {3, 3} and DOWN that is {3, 1}.
        auto* bomb = match.make<S_DropBombs>(nullptr, sensitive - getStep(in) * 2);
        match.frames(1);
        bomb->kick(in, 6);
        ASSERT_GT(framesUntil([&, in = in] { return bomb->flyingDirection != in; }, 20), 0);
        EXPECT_EQ(bomb->flyingDirection, out);
        EXPECT_EQ(bomb->cell(), sensitive);
        // Taken off the map as well, so that it does not lie in the way of later shots.
        bomb->dispose();
        map.deleBomb(sensitive, bomb);
    }
    auto* plain = match.make<S_Bomb>(&match.robot(0), Cell{11, 11});
    plain->kick(RIGHT, 6);
    match.frames(30);
    // {13, 11} is the cell where a drop bomb is sent back; an ordinary bomb just stops there.
    EXPECT_EQ(plain->cell(), (Cell{13, 11}));
}

TEST(Flag, IsCapturedByHoldingItWhileProgressRunsDownAway) {
    MatchFixture match({.mode = "greenZone", .bare = true});
    S_Flag* flag = match.game().flags.at(0);
    const Cell cell = flag->gridCell();
    const int withoutBars = match.view().numChildren();
    match.place(1, cell);
    match.frames(5);
    match.place(1, {15, 1});
    // Progress falls as fast as it rose: five frames on the flag are used up after five away, and
    // the bar goes in the next frame.
    match.frames(5);
    EXPECT_EQ(match.view().numChildren(), withoutBars + 1);
    match.frames(1);
    EXPECT_EQ(match.view().numChildren(), withoutBars);

    match.place(0, cell);
    match.frames(100);
    match.place(0, {1, 1});
    match.frames(30);
    match.place(0, cell);
    // 100 frames on the flag less 30 away leave 70, and 49 more make 119. The next frame reaches
    // 120 and captures it.
    match.frames(49);
    EXPECT_EQ(match.player(0).modePoint(), 0);
    match.frames(1);
    EXPECT_EQ(match.player(0).modePoint(), 1);
    EXPECT_FALSE(flag->isExist);

    match.frames(60);
    ASSERT_EQ(match.game().flags.size(), 1U);
    // The next flag appears on another cell, and the old cell counts as empty again.
    EXPECT_NE(match.game().flags[0]->gridCell(), cell);
    EXPECT_TRUE(match.map().isEmpty(cell));
    EXPECT_EQ(match.view().numChildren(), withoutBars);
}

TEST(Flag, AppearsAboveTheNightAndThenStandsInIt) {
    MatchFixture match({.mode = "greenZone", .night = true, .bare = true});
    const auto picture = match.game().flags.at(0)->mainContainer;
    // At first the picture hangs on the view itself, above the floor; two seconds later it has
    // moved into the floor's container.
    EXPECT_EQ(picture->parent(), &match.view());
    match.host.runSeconds(2);
    EXPECT_EQ(picture->parent(), match.view().floorContainer());
}

TEST(Flag, GoesToTheLowerRobotNumberOnATie) {
    MatchFixture match({.mode = "greenZone", .enemies = 2, .bare = true});
    // The higher number is placed first, so the order of arrival cannot explain who wins. 125
    // frames are a little more than the 120 a capture takes.
    match.place(2, match.game().flags.at(0)->gridCell());
    match.place(1, match.game().flags.at(0)->gridCell());
    match.frames(125);
    EXPECT_EQ(match.player(1).modePoint(), 1);
    EXPECT_EQ(match.player(2).modePoint(), 0);
}

}  // namespace
}  // namespace fuselo
