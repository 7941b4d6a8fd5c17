/*
 * Checks the floor tiles that move, turn or score whatever is on them, such as portals, slides,
 * rebounds, rails, check points and the flag. Most tests put a robot or a kicked bomb on a course
 * whose final cell is possible only if the tile did its part, then let frames run and read that
 * cell. Tiles that depend on each other are linked by hand, through a shared switch, a next point
 * or a paired portal. The flag tests work in seconds as well as frames, because the move to a new
 * cell is delayed.
 */
#include "legacy/bombs/DropBombs.h"
#include "legacy/gameengine/SheepRobot.h"
#include "legacy/maps/BareArena.h"
#include "legacy/maps/MapMaster.h"
#include "legacy/maps/platform/CheckPoint.h"
#include "legacy/maps/platform/Flag.h"
#include "legacy/maps/platform/JumpTable.h"
#include "legacy/maps/platform/Portal.h"
#include "legacy/maps/platform/Rail.h"
#include "legacy/maps/platform/Rebound.h"
#include "legacy/maps/platform/SlideTablePlatForm.h"
#include "legacy/maps/platform/Tractor.h"
#include "legacy/maps/platform/WaterSlide.h"
#include "platform/core/Error.h"

namespace fuselo::legacy {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Cell HERE{5, 5};

using OldTile = BareArena;

TEST_F(OldTile, APortalSendsOnceUntilTheRobotHasSteppedOff) {
    begin();
    const Cell there{11, 9};
    auto* near = make<Portal>(HERE, 1);
    auto* far = make<Portal>(there, 1);
    EXPECT_EQ(node(HERE).costMultiplier, 30);
    const auto* sheep = make<SheepRobot>(1, HERE);
    place(human(), HERE);
    // An unpaired portal leaves the human where it stands.
    frames(40);
    EXPECT_EQ(human()->view->cell(), HERE);

    // The link has to be set on both portals, since each one holds its own target and the test
    // also makes the return trip.
    near->associatedPortal = far;
    far->associatedPortal = near;
    // Long enough to be sent back again if arriving counted as stepping on. The human stays at the
    // far end until it has walked off to {12, 9} and returned. The sheep is never sent.
    frames(120);
    EXPECT_EQ(human()->view->cell(), there);
    EXPECT_EQ(sheep->view->cell(), HERE);

    hold(Key::RIGHT, 8);
    frames(10);
    ASSERT_EQ(human()->view->cell(), (there + Cell{1, 0}));
    hold(Key::LEFT, 12);
    frames(40);
    EXPECT_EQ(human()->view->cell(), HERE);
}

TEST_F(OldTile, SlideTablesPassARobotOnUntilSomethingStopsIt) {
    begin();
    make<SlideTablePlatForm>(Cell{2, 1}, Direction::RIGHT);
    make<SlideTablePlatForm>(Cell{6, 1}, Direction::DOWN);
    crate({6, 9});
    EXPECT_EQ(node({6, 1}).walkDirection, Direction::DOWN);
    // A short push brings the human onto the first table. From there it is passed along row 1 to
    // {6, 1}, turned down, and stopped on {6, 8} by the crate below.
    hold(Key::RIGHT, 9);
    frames(40);
    EXPECT_EQ(human()->view->cell(), (Cell{6, 8}));
    EXPECT_FALSE(human()->model->hitSlideTable);
}

TEST_F(OldTile, AJumpTableTurnsAKickedBomb) {
    begin();
    make<JumpTable>(HERE, Direction::DOWN);
    Bomb* bomb = make<Bomb>(human(), Cell{2, 5});
    bomb->kick(Direction::RIGHT, 10);
    frames(50);
    // Kicked along row 5, the bomb turns down at {5, 5} and rolls on to {5, 13}.
    EXPECT_THAT(map().getBomb({5, 13}), ElementsAre(bomb));
}

TEST_F(OldTile, ReboundsTurnSkyBombsAndBlockRobots) {
    struct Case {
        int corner;
        Cell start;
        Direction in;
        Cell rest;
    };
    // Marks the row that uses the square rebound. It works only as long as none of the four corner
    // constants is 0.
    constexpr int SQUARE = 0;
    // In the first row a bomb flying left along row 4 is turned up in column 6 and rests on {6,
    // 1}. In the last one the square sends it straight back along row 5, past its start, to {15,
    // 5}.
    const Case CASES[] = {{Rebound::UP_RIGHT, {9, 4}, Direction::LEFT, {6, 1}},
                          {Rebound::DOWN_RIGHT, {6, 9}, Direction::UP, {15, 6}},
                          {Rebound::DOWN_LEFT, {2, 6}, Direction::RIGHT, {4, 13}},
                          {Rebound::UP_LEFT, {4, 2}, Direction::DOWN, {1, 4}},
                          {SQUARE, {9, 5}, Direction::LEFT, {15, 5}}};
    for (const Case& flight : CASES) {
        SCOPED_TRACE(flight.corner);
        // A fresh match for each row, since every rebound is built on the same cell.
        begin();
        if (flight.corner == SQUARE) {
            make<RectRebound>(HERE, 0);
        } else {
            make<RightAngleRebound>(HERE, flight.corner);
        }
        const std::vector<Cell> covered = cellsWhere(&Grid::rebound);
        EXPECT_THAT(covered, SizeIs(flight.corner == SQUARE ? 1 : 3));
        for (const Cell cell : covered) {
            // The cells that turn bombs must also refuse a walking robot.
            EXPECT_FALSE(human()->controller->hitMove.fixedHitTest(cell));
        }

        auto* bomb = make<DropBombs>(nullptr, flight.start);
        frames(2);
        bomb->kick(flight.in, 10);
        frames(50);
        EXPECT_EQ(bomb->cell(), flight.rest);
    }
}

TEST_F(OldTile, ABlastOnTheSwitchReversesStraightAndCurvedSlides) {
    begin();
    auto* lever = make<SlideSwitch>(Cell{10, 10});
    auto* straight = make<WaterSlide>(Cell{3, 1}, std::vector{lever}, Direction::RIGHT, 62);
    auto* curve = make<WaterSlide>(Cell{3, 7}, std::vector{lever}, Direction::RIGHT, 64);
    // The node has no walking direction until the switch is first used; afterwards it follows the
    // slide.
    EXPECT_EQ(node({3, 1}).walkDirection, Direction::NONE);

    make<Bomb>(nullptr, Cell{9, 10})->blast();
    EXPECT_EQ(node({3, 1}).walkDirection, Direction::LEFT);
    // The straight slide flips to the opposite way, but the curve goes from RIGHT to UP, because
    // its two ends lie at a right angle. A second change brings both back to RIGHT.
    EXPECT_EQ(curve->direction(), Direction::UP);
    hold(Key::RIGHT, 40);
    // Forty frames of walking right get the human no further than {2, 1}, as the slide on {3, 1}
    // now pushes left.
    EXPECT_EQ(human()->view->cell(), (Cell{2, 1}));

    lever->changeDirection();
    EXPECT_EQ(straight->direction(), Direction::RIGHT);
    EXPECT_EQ(curve->direction(), Direction::RIGHT);
    hold(Key::RIGHT, 30);
    EXPECT_GT(human()->view->xN(), 3);
}

TEST_F(OldTile, WaterCarriesASheepIntoAHoleThatRobotsCannotEnter) {
    begin();
    const auto* slide =
        make<WaterSlide>(Cell{3, 2}, std::vector<SlideSwitch*>{}, Direction::DOWN, 60);
    // Cell {3, 2} starts at (90, 60), so the robot is 5 pixels too far right. The jump therefore
    // goes down by 5 and also left by 1, drawing it back towards the column while it moves to {3,
    // 3}.
    robot(1)->view->setPosition({95, 62});
    const WaterSlide::Jump jump = slide->robotJump(robot(1));
    EXPECT_EQ(jump.target, (Cell{3, 3}));
    EXPECT_EQ(jump.velocity, (Point{-1, 5}));

    make<BlackHole>(Cell{3, 3}, 145);
    // Robots are refused by the hole when they walk, so the sheep can get in only by being
    // carried.
    EXPECT_FALSE(human()->controller->hitMove.fixedHitTest({3, 3}));
    make<SheepRobot>(1, Cell{3, 2});
    frames(30);
    EXPECT_THAT(takeSounds(), Contains("sheepfall"));
}

TEST_F(OldTile, CheckPointsScoreInOrderForTheirOwnerUpToThirteen) {
    begin();
    const int id = human()->robotID();
    // Built from the last to the first, because each point takes the next one in its constructor.
    auto* third = make<CheckPoint>(Cell{9, 5}, nullptr, id);
    auto* second = make<CheckPoint>(Cell{7, 5}, third, id);
    auto* first = make<CheckPoint>(HERE, second, id);
    for (CheckPoint* point : {first, second, third}) {
        point->checkPointArr = {point};
        point->hide();
        game->mapMaster->setCheckPoint(point);
    }
    first->show();
    player(0)->setScoreData(11);

    place(robot(1), HERE);
    place(human(), {7, 5});
    // A point ignores a robot that does not own it, and a hidden point ignores its owner, so the
    // score has not moved from 11.
    EXPECT_EQ(player(0)->scoreData(), 11);
    place(human(), HERE);
    EXPECT_EQ(player(0)->scoreData(), 12);
    EXPECT_TRUE(second->isShow);
    place(human(), {7, 5});
    place(human(), HERE);
    // The second point brings the score to 13, where it stops. The third point is not shown, and
    // going back to the first adds nothing.
    EXPECT_EQ(player(0)->scoreData(), 13);
    EXPECT_FALSE(third->isShow);
}

TEST_F(OldTile, TheTramCarLoopsItsTrackBlowingBombsAndShovingRobots) {
    begin();
    // Without rails there is no track to follow, so construction itself must throw.
    EXPECT_THAT([&] { make<Tractor>(); },
                testing::ThrowsMessage<ArgumentError>(HasSubstr("track")));

    const std::vector<std::pair<Cell, int>> track{
        {{4, 4}, 0}, {{5, 4}, 0}, {{6, 4}, 0}, {{7, 4}, 4}, {{7, 5}, 0}, {{7, 6}, 5},
        {{6, 6}, 0}, {{5, 6}, 0}, {{4, 6}, 0}, {{3, 6}, 6}, {{3, 5}, 0}, {{3, 4}, 3}};
    for (const auto& [cell, code] : track) {
        make<Rail>(cell, code);
    }
    const auto* car = make<Tractor>();
    const Bomb* bomb = slowBomb({4, 6});
    place(robot(1), {5, 4});
    // The loop has 12 cells, so 24 steps are two full rounds and step % 12 wraps from {3, 4} back
    // to {4, 4}.
    for (std::size_t step = 1; step <= 2 * track.size(); ++step) {
        const Cell next = track[step % track.size()].first;
        ASSERT_TRUE(host.runUntil([&] { return map().getTramcar(next) == car; }, 1)) << step;
        EXPECT_THAT(cellsWhere(&Grid::tramcar), SizeIs(1));
        // {4, 6} has index 8 in the track, so the bomb goes off when the car arrives there on step
        // 8, and not before.
        EXPECT_EQ(bomb->isBlast(), step >= 8);
    }
    EXPECT_GE(robot(1)->view->xN(), 7);
}

class OldFlag : public BareArena {
protected:
    // GoogleTest builds a new fixture for every test, so each one starts with its own match and a
    // single flag on HERE.
    OldFlag() {
        begin("greenZone");
        flag = make<Flag>(HERE);
    }

    std::vector<Cell> openFlags() const {
        return cellsWhere(
            [](const Grid& grid) { return isA<Flag>(grid.platForm) && grid.platForm->isExist; });
    }

    Flag* flag;
};

TEST_F(OldFlag, AHoldDrainsWhileAwayAndAFullOneScoresAndMovesTheFlag) {
    place(human(), HERE);
    frames(100);
    place(human(), {1, 1});
    frames(30);
    place(human(), HERE);
    // 100 frames of holding, less 30 drained while away, leave 70. With 50 more the hold reaches
    // 120 on exactly the last of them.
    frames(49);
    EXPECT_EQ(player(0)->scoreData(), 0);
    frames(1);
    EXPECT_EQ(player(0)->scoreData(), 1);

    // The next flag opens about 3 seconds after the score: none at 2.9, one at 3.1. The old cell
    // loses its platform, so the human still standing there scores no further.
    host.runSeconds(2.9);
    EXPECT_THAT(openFlags(), IsEmpty());
    host.runSeconds(0.2);
    EXPECT_THAT(openFlags(), SizeIs(1));
    EXPECT_EQ(map().getPlatForm(HERE), nullptr);
    EXPECT_EQ(player(0)->scoreData(), 1);
}

TEST_F(OldFlag, ATieGoesToTheLowerIdAndDisposalCancelsTheMove) {
    // robot(2) is placed first, so the win of robot(1) comes from its lower id and not from the
    // order of arrival. The sheep makes no difference.
    place(robot(2), HERE);
    place(robot(1), HERE);
    make<SheepRobot>(1, HERE);
    frames(120);
    EXPECT_EQ(player(1)->scoreData(), 1);
    EXPECT_EQ(player(2)->scoreData(), 0);

    // Disposal falls within the delay before the move, and no flag may open afterwards.
    flag->dispose();
    host.runSeconds(4);
    EXPECT_THAT(openFlags(), IsEmpty());
}

TEST_F(OldFlag, WithoutAFreeCellItTriesAgainLater) {
    blockAllBut({});
    place(human(), HERE);
    host.runSeconds(7);
    EXPECT_THAT(openFlags(), IsEmpty());

    // This frees a single cell, so a later try can only open the flag there.
    map().deleBox({9, 9});
    host.runSeconds(3);
    EXPECT_THAT(openFlags(), ElementsAre(Cell{9, 9}));
}

TEST_F(OldFlag, WithoutAFreeCellTheLevelIsStillJudged) {
    blockAllBut({});
    // One flag short of winning, so the next full hold decides the level even though there is
    // nowhere to move the flag.
    player(0)->setScoreData(game->levelWinNum - 1);
    place(human(), HERE);
    host.runSeconds(6.5);
    EXPECT_THAT(takeSounds(), Contains("levelComplete"));
}

}  // namespace
}  // namespace fuselo::legacy
