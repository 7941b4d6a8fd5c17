/*
 * Tests how a moving object meets fixed cells and other moving objects, and how free cells are
 * found. The fixture starts an arcade match, clears its arena and makes one bare object, which the
 * tests place by hand and move through a HitMove. Cells are 30 wide, so the box at {4, 4} reaches
 * from 120 to 150 on both axes. Speeds carry the sign of their direction: negative to the left and
 * upwards.
 */
#include "legacy/LegacyMatch.h"
#include "legacy/bombs/Bomb.h"
#include "legacy/gameengine/AbstractMoveObject.h"
#include "legacy/gameengine/HitMove.h"
#include "legacy/items/ItemClass.h"
#include "legacy/maps/Box.h"
#include "legacy/maps/platform/WaterSlide.h"

namespace fuselo::legacy {
namespace {

class EarlierCollision : public LegacyMatch {
protected:
    EarlierCollision() {
        start();
        clearArena();
        mover = make<AbstractObject>();
    }

    // An unbreakable box unless told otherwise.
    void block(Cell cell, bool breakable = false) const {
        game->map->addBox(make<Box>(49, cell, breakable), cell);
    }

    AbstractObject* mover;
};

TEST_F(EarlierCollision, SlidesRoundACornerOntoTheGridLineBeforeItGoesOn) {
    block({4, 4});
    struct Case {
        Direction direction;
        double speed;
        Point from;
        std::vector<Point> path;
    };
    // In the first case the object at y 95 would catch the box, which begins at 120, with its
    // lower edge at 125. It slides up by 2 a step, and the last slide is cut from 2 to 1 to end
    // exactly on 90. Only the step after that goes right.
    const Case cases[] = {
        {Direction::RIGHT, 2, {90, 95}, {{90, 93}, {90, 91}, {90, 90}, {92, 90}}},
        {Direction::RIGHT, 2, {90, 146.3}, {{90, 148.3}, {90, 150}, {92, 150}}},
        {Direction::LEFT, -2, {150, 93.1}, {{150, 91.1}, {150, 90}, {148, 90}}},
        {Direction::DOWN, 4, {145, 90}, {{149, 90}, {150, 90}, {150, 94}}},
        {Direction::UP, -4, {93, 150}, {{90, 150}, {90, 146}}},
        // Two free lanes, and a step that stays within the column of the centre.
        {Direction::RIGHT, 2, {180, 95}, {{182, 95}}},
        {Direction::LEFT, -2, {160, 120}, {{158, 120}}},
    };
    for (const Case& test : cases) {
        mover->setPosition(test.from);
        HitMove hitMove(mover);
        for (const Point expected : test.path) {
            hitMove.move(test.direction, test.speed);
            EXPECT_NEAR((mover->position() - expected).length(), 0, 1e-9)
                << "from " << test.from.x << ", " << test.from.y;
        }
        // A slide round a corner does not count as a hit.
        EXPECT_FALSE(hitMove.hasHit);
    }
}

TEST_F(EarlierCollision, ClosesTheGapAndOnlyThenHasHit) {
    block({4, 4});
    for (const Direction direction : FOUR_DIRECTIONS) {
        const Cell step = getStep(direction);
        const Point resting = cornerOf(Cell{4, 4} - step);
        // Starts 5.3 short of the box. To the right that is from x 84.7 towards 90, where a full
        // step of 8 would end at 92.7, so the move is cut to the gap.
        mover->setPosition(resting - Point{5.3 * step.x, 5.3 * step.y});
        HitMove hitMove(mover);
        std::vector<Cell> heard;
        hitMove.hitHandleArr = {mover, [&](Cell cell) { heard.push_back(cell); }};

        hitMove.move(direction, 8 * (step.x + step.y));
        // The sum of both parts of the step is 1 or -1, which gives the speed its sign.
        EXPECT_EQ(mover->position(), resting);
        EXPECT_FALSE(hitMove.hasHit);
        hitMove.move(direction, 8 * (step.x + step.y));
        EXPECT_EQ(mover->position(), resting);
        EXPECT_TRUE(hitMove.hasHit);
        // The handler hears of the box in both moves, though only the second sets hasHit.
        EXPECT_EQ(heard, (std::vector<Cell>{{4, 4}, {4, 4}}));
    }
}

TEST_F(EarlierCollision, PassesByItsListAndNeverLeavesTheGrid) {
    block({3, 3}, true);
    make<Bomb>(nullptr, Cell{5, 3});
    HitMove hitMove(mover);
    // False means that the cell may not be entered. The last four cells lie just outside the grid
    // of 17 by 15.
    for (const Cell cell : {Cell{3, 3}, {5, 3}, {-1, 3}, {3, -1}, {17, 3}, {3, 15}}) {
        EXPECT_FALSE(hitMove.fixedHitTest(cell)) << cell.x << ", " << cell.y;
    }
    // The class given as an argument lets the object through the bomb's cell but not through the
    // box's. For the box it takes an entry in fixedHitArr.
    EXPECT_TRUE(hitMove.fixedHitTest({5, 3}, isA<Bomb>));
    EXPECT_FALSE(hitMove.fixedHitTest({3, 3}, isA<Box>));
    hitMove.fixedHitArr = {{isA<Box>, false}};
    EXPECT_TRUE(hitMove.fixedHitTest({3, 3}));

    EXPECT_FALSE(hitMove.hasHitRobot);
    // A robot does not block its cell, but the test notes that it stands there.
    EXPECT_TRUE(hitMove.fixedHitTest({1, 1}));
    EXPECT_TRUE(hitMove.hasHitRobot);
}

TEST_F(EarlierCollision, KeepsARobotFromWalkingUpAWaterSlideUnlessItHovers) {
    make<WaterSlide>(Cell{3, 3}, std::vector<SlideSwitch*>{}, Direction::DOWN, 60);
    HitMove& hitMove = human()->controller->hitMove;
    for (const Direction facing : FOUR_DIRECTIONS) {
        human()->model->robotDirect = facing;
        // The slide runs down, so facing up is the one direction that is refused.
        EXPECT_EQ(hitMove.fixedHitTest({3, 3}), facing != Direction::UP);
    }
    human()->model->robotDirect = Direction::UP;
    human()->model->vehicle = "_Hoovercraft";
    EXPECT_TRUE(hitMove.fixedHitTest({3, 3}));
}

TEST_F(EarlierCollision, LetsTheFirstOverlappingObstacleDecide) {
    const auto addObstacle = [this](Point position, Point heading) {
        auto* obstacle = make<AbstractObject>();
        obstacle->setPosition(position);
        obstacle->aspect = heading;
        game->addhitArr(obstacle);
        return obstacle;
    };
    // This one is too far away to overlap, so it must not decide although it was added before the
    // others.
    addObstacle({300, 300}, {-1, 0});
    AbstractObject* first = addObstacle({121, 90}, {1, 0});
    addObstacle({121, 95}, {-1, 0});
    mover->setPosition({90, 90});
    HitMove hitMove(mover);

    hitMove.rightAfoul(3);
    // A step of 3 would bring the right edge to 123, beyond the obstacle at 121, so the object
    // stops at 121 - 30 = 91. The third obstacle overlaps as well but changes nothing.
    EXPECT_EQ(mover->xPos(), 91);
    EXPECT_TRUE(hitMove.hasHit);
    first->aspect = {0, 1};
    hitMove.rightAfoul(3);
    EXPECT_EQ(mover->xPos(), 91);
}

TEST_F(EarlierCollision, FindsFreeCellsWithinTheMargins) {
    makeItem(game.get(), "NumProp", {3, 3});
    const auto cells = AbstractMoveObject::getAllEmptyPositions(*game->map, 2, 2, 2, 2);
    // Columns 3 to 14 and rows 3 to 12 make 120 cells, less the one with the pick-up. That one
    // would have come first, and {3, 4} follows it because the search goes column by column.
    EXPECT_EQ(cells.size(), 12 * 10 - 1u);
    EXPECT_EQ(cells.front(), (Cell{3, 4}));
    EXPECT_EQ(cells.back(), (Cell{14, 12}));
    // Counted in the same way, margins of seven would leave rows 8 to 7, so there is no cell to
    // give.
    EXPECT_FALSE(AbstractMoveObject::containerMove(*game->map, 7, 7, 7, 7));
}

}  // namespace
}  // namespace fuselo::legacy
