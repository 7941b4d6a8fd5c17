/*
 * Tests what a computer robot notices around itself. Each test puts things on an empty floor,
 * calls updatePerceptions() and compares the lists that the controller fills with cells and with
 * dangers, the latter with the frames left until the blast. The lists are compared in order, and
 * nearer cells come before farther ones.
 */
#include "legacy/bombs/ThrownBombs.h"
#include "legacy/gameengine/ai/AIMatch.h"
#include "legacy/items/ItemClass.h"
#include "legacy/maps/platform/Flag.h"

namespace fuselo::legacy {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using EarlierPerception = AIMatch;

TEST_F(EarlierPerception, FilesEachCellAsOneThing) {
    startBare("kill", {8, 7});
    AIControl* control = wire();
    makeItem(game.get(), "NumProp", {9, 7});
    makeItem(game.get(), "FlamerProp", {10, 7});
    makeItem(game.get(), "CarProp", {11, 7});
    makeItem(game.get(), "PowProp", {12, 7});
    makeItem(game.get(), "CoinProp", {7, 7});
    make<Flag>(Cell{8, 5});
    // The farther crate is put down first on purpose: boxArr has to name {8, 9} before {8, 12}.
    // {8, 13} is six rows away and out of sight.
    crate({8, 12});
    crate({8, 9});
    crate({8, 13});
    walls({{6, 6}});
    place(robot(2), {5, 5});
    human()->view->setPosition(cornerOf({7, 7}));
    game->map->setRobot({7, 7}, human());

    control->updatePerceptions();
    EXPECT_THAT(control->propArr, ElementsAre(Cell{9, 7}));
    EXPECT_THAT(control->weaponArr, ElementsAre(Cell{10, 7}));
    EXPECT_THAT(control->vehicleArr, ElementsAre(Cell{11, 7}));
    EXPECT_THAT(control->propCoinArr, ElementsAre(Cell{7, 7}));
    EXPECT_THAT(control->flagArr, ElementsAre(Cell{8, 5}));
    EXPECT_THAT(control->boxArr, ElementsAre(Cell{8, 9}, Cell{8, 12}));
    EXPECT_THAT(control->otherRobotArr, ElementsAre(Cell{5, 5})) << "a coin hides the human";
    // The bot sees five cells in each direction, columns 3 to 13 and rows 2 to 12. Eight of these
    // 121 cells are filed in the lists above, and the wall is the ninth that is not free.
    EXPECT_EQ(control->freeArr.size(), 11 * 11 - 9);

    // Without any range not even the bot's own cell is listed, and nothing of the former result
    // may remain.
    control->findRange = 0;
    control->updatePerceptions();
    EXPECT_THAT(control->freeArr, IsEmpty());
}

TEST_F(EarlierPerception, SeesOnlyTheRobotsThatTheModeLetsItAttack) {
    startBare("arcade", {1, 3});
    AIControl* control = wire();
    // This robot stands right beside the bot but is a computer player too, so in this mode only
    // the human in {1, 1} is listed.
    place(robot(2), {2, 3});
    control->updatePerceptions();
    EXPECT_THAT(control->otherRobotArr, ElementsAre(Cell{1, 1}));

    human()->model->state = RobotState::INVINCIBLE;
    control->updatePerceptions();
    EXPECT_THAT(control->otherRobotArr, IsEmpty());
}

TEST_F(EarlierPerception, ProjectsABlastUpToBoxesAndUpwardsOnlyWhenItIsNear) {
    startBare("arcade", {9, 7});
    AIControl* control = wire();
    crate({4, 7});
    // The bomb starts with 40 frames and has 30 left after the ten below. Its power of 2 would
    // reach {4, 7}, but the crate there stops the blast and remains listed as a box.
    bomb({6, 7}, 40, 2);
    frames(10);
    control->updatePerceptions();

    const auto at = [](int x, int y) { return Danger{{x, y}, 30}; };
    EXPECT_THAT(control->bombArr, ElementsAre(at(6, 7)));
    EXPECT_THAT(control->dangerArr,
                ElementsAre(at(6, 7), at(5, 7), at(7, 7), at(6, 8), at(8, 7), at(6, 9)));
    EXPECT_THAT(control->boxArr, ElementsAre(Cell{4, 7}));
    EXPECT_THAT(control->freeArr, Not(Contains(Cell{8, 7}))) << "met before the bomb";
    EXPECT_EQ(game->map->getNode({6, 5})->costMultiplier, 100);
    // A cell is dangerous if its blast comes within the given number of frames, the limit
    // included.
    EXPECT_TRUE(control->isDangerous({7, 7}, 30));
    EXPECT_FALSE(control->isDangerous({7, 7}, 29));

    frames(1);
    control->updatePerceptions();
    EXPECT_THAT(control->dangerArr, Contains(Danger{{6, 5}, 29}));
}

TEST_F(EarlierPerception, AMineAndABurningBombThreatenOnlyTheirOwnCells) {
    startBare("arcade", {8, 7});
    AIControl* control = wire();
    place(human(), {10, 7});
    make<LandmineBomb>(human());
    bomb({5, 7}, 20, 3);
    // With fire on its cell the bomb no longer counts as one that is ticking. Its power of 3 is
    // not projected, and only {5, 7} is listed, with 0 frames left.
    game->map->setFire({5, 7}, true);

    control->updatePerceptions();
    // Only the cell of the mine is compared, as the time it reports is not the point here.
    EXPECT_THAT(control->bombArr, ElementsAre(testing::Field(&Danger::cell, Cell{10, 7})));
    EXPECT_THAT(control->dangerArr, ElementsAre(control->bombArr.at(0), Danger{{5, 7}, 0}));
}

}  // namespace
}  // namespace fuselo::legacy
