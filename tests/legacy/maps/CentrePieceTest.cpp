/*
 * Checks the two centre pieces that feed things into the arena: a belt that puts out pick-ups or
 * bombs and carries what lies on its track, and a spellbook that marks cells and then drops things
 * on them. The tests set the pool, install the piece and step the match by exact frame counts, so
 * they pin the frame of an event as well as its result. The mode and difficulty passed to begin
 * decide what is made. Pool changes come after begin, since they are written into the running
 * game.
 */
#include "legacy/maps/BareArena.h"
#include "legacy/maps/ConveyorBelt.h"
#include "legacy/maps/Spellbook.h"
#include "platform/input/Input.h"

namespace fuselo::legacy {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class CandyMachine : public BareArena {
protected:
    static constexpr Cell EXIT{4, 5};
    static constexpr Cell END{7, 7};

    /// Down from the exit, then right.
    void install() {
        // The track is an ordered path: two cells down from {4, 5} to {4, 7}, then three to the
        // right, ending at {7, 7}. Tests rely on this order for the turn and for the place where
        // cargo vanishes.
        make<ConveyorBelt>(Cell{3, 2})
            ->setBeltTrack(1, {EXIT, {4, 6}, {4, 7}, {5, 7}, {6, 7}, END});
    }
};

TEST_F(CandyMachine, PutsOutOnTimeAndWaitsForAClearExit) {
    begin("kill");
    setPool({"PowProp"});
    make<ConveyorBelt>(Cell{3, 2})->setBeltTrack(1, {{10, 10}, {10, 11}});
    // 209 frames give nothing and the next gives the pick-up, so the first one is due on frame 210
    // exactly.
    frames(209);
    EXPECT_THAT(pickUpCells(), IsEmpty());
    frames(1);
    ASSERT_THAT(pickUpCells(), ElementsAre(EXIT));

    map().getProp(EXIT)->dispose();
    Bomb* obstacle = slowBomb(EXIT);
    // 250 frames is longer than the 210 of a normal wait, so the machine is overdue while the bomb
    // covers the exit. It puts out one frame after the exit clears instead of counting again from
    // the start.
    frames(250);
    EXPECT_THAT(pickUpCells(), IsEmpty());
    obstacle->disappear();
    frames(1);
    ASSERT_THAT(pickUpCells(), ElementsAre(EXIT));

    map().getProp(EXIT)->dispose();
    // After the delayed pick-up the next one takes 208 + 1 = 209 frames, one fewer than the first.
    frames(208);
    EXPECT_THAT(pickUpCells(), IsEmpty());
    frames(1);
    EXPECT_THAT(pickUpCells(), ElementsAre(EXIT));
}

TEST_F(CandyMachine, MakesBombsOfTheDifficultyAndNothingFromAnEmptyPool) {
    // Here it makes only pick-ups, and its exit is off the track, so they would stay.
    begin("kill");
    setPool({});
    make<ConveyorBelt>(Cell{3, 2})->setBeltTrack(1, {{10, 10}, {10, 11}});
    frames(210);
    EXPECT_THAT(pickUpCells(), IsEmpty());

    begin("arcade", "hard");
    setPool({});
    install();
    ASSERT_TRUE(host.runUntil([&] { return !map().getBomb(EXIT).empty(); }, 44));
    const Bomb& bomb = *map().getBomb(EXIT).front();
    // Power 3 and a remaining fuse below 6 * 30 = 180 are what the "hard" argument is expected to
    // give. The empty pool does not matter to bombs, only to pick-ups.
    EXPECT_EQ(bomb.bombPow(), 3);
    EXPECT_LT(bomb.leavingsTime(), 6 * 30);
    EXPECT_THAT(pickUpCells(), IsEmpty());
}

TEST_F(CandyMachine, CarriesThingsRoundTheTurnAndSwallowsThemAtTheEnd) {
    begin();
    install();
    Box* box = crate({5, 7});
    AbstractItem* item = pickUp(EXIT);
    Bomb* bombs[] = {slowBomb(EXIT), slowBomb(EXIT), slowBomb(EXIT)};
    frames(10);
    // Cells are 30 pixels wide, so {5, 7} starts at (150, 210). Ten frames at one pixel each bring
    // the box to 160.
    EXPECT_EQ(box->position(), (Point{160, 210}));

    // The frame in which it enters the next cell moves it twice.
    frames(10);
    EXPECT_EQ(box->position(), (Point{171, 210}));
    // The box changes cells halfway, at 150 + 15 = 165, so at 171 the map already lists it on {6,
    // 7} and the node it left is open again.
    EXPECT_EQ(map().getBox({6, 7}), box);
    EXPECT_FALSE(node({5, 7}).isBlock);

    ASSERT_TRUE(host.runUntil([&] { return item->cell() == Cell{6, 7}; }, 4));
    EXPECT_NEAR(item->yPos(), 210, 0.5);

    // The bombs of one cell ride as one, and vanish in the same frame.
    ASSERT_NE(bombs[0]->container()->parent(), nullptr);
    // Parents are compared as well as positions, so a bomb removed a frame before the others fails
    // here. The non-null check before the loop matters: without it, bombs that had all been
    // removed already would compare equal.
    for (int frame = 0; frame < 45; ++frame) {
        frames(1);
        for (const Bomb* bomb : bombs) {
            ASSERT_EQ(bomb->position(), bombs[0]->position()) << frame;
            ASSERT_EQ(bomb->container()->parent(), bombs[0]->container()->parent()) << frame;
        }
    }
    EXPECT_THAT(pickUpCells(), IsEmpty());
    // END must be free again after swallowing, and its row's floor layer must hold no leftover
    // display object.
    EXPECT_TRUE(map().isEmpty(END));
    EXPECT_EQ(game->getLayer(END.y, RowLayer::Floor)->numChildren(), 0);
    for (const Bomb* bomb : bombs) {
        // Swallowed bombs leave without exploding, which is why isBlast is checked apart from
        // their removal.
        EXPECT_FALSE(bomb->isBlast());
        EXPECT_EQ(bomb->container()->parent(), nullptr);
    }
}

TEST_F(CandyMachine, ABombThatBurnsOnTheBeltLeavesEveryCellThatListsIt) {
    begin();
    install();
    Bomb* bomb = slowBomb({5, 7});

    // Set off a pixel before it crosses into the cell that its blast hits last: carried on, it
    // takes that cell for the one that it is listed on, and stays listed behind.
    ASSERT_TRUE(host.runUntil([&] { return bomb->xPos() == 164; }, 20));
    bomb->dispatchEvent("_Blast");
    frames(20);
    EXPECT_THAT(cellsWhere([](const Grid& grid) { return !grid.bombArr.empty(); }), IsEmpty());
}

TEST_F(CandyMachine, CarriesARobotUnlessItWalksOffTheSide) {
    begin();
    install();
    block(END + Cell{1, 0});
    place(robot(1), EXIT);
    frames(200);
    EXPECT_EQ(robot(1)->view->cell(), END);
    // Robots are carried but not swallowed: this one still stands on the end cell, at 7 * 30 = 210
    // pixels.
    EXPECT_EQ(robot(1)->view->xPos(), 210);

    place(human(), {5, 7});
    hold(Key::UP, 20);
    // x is still 150, so walking up took the human off the belt before it was carried to the
    // right.
    EXPECT_EQ(human()->view->xPos(), 150);
    EXPECT_LT(human()->view->yN(), 7);
}

class OldSpellbook : public BareArena {
protected:
    std::vector<Cell> signs() const { return cellsWhere(&Grid::isSign); }

    /// Answers the signed cells.
    std::vector<Cell> runToSigns() {
        make<Spellbook>(Cell{7, 6});
        frames(Spellbook::FLIP_DELAY);
        // This has to be EXPECT, since a fatal ASSERT returns without a value and does not compile
        // in a function that returns one.
        EXPECT_THAT(signs(), IsEmpty());
        frames(1);
        return signs();
    }
};

TEST_F(OldSpellbook, DropsOnItsSignsButNotOnARobot) {
    begin("kill");
    setPool({"PowProp"});
    const std::vector<Cell> marked = runToSigns();
    ASSERT_THAT(marked, SizeIs(2));
    EXPECT_THAT(takeSounds(), Contains("spellOpen"));

    // Standing on one of the two signs must cancel that drop alone. The other still lands 29 + 1 =
    // 30 frames after the signs appeared.
    place(robot(1), marked[0]);
    frames(29);
    EXPECT_THAT(pickUpCells(), IsEmpty());
    frames(1);
    ASSERT_THAT(pickUpCells(), ElementsAre(marked[1]));
    // The container is kept so that the same pick-up can be watched fading in, from below 0.2 to
    // full alpha within 45 frames.
    const auto dropped = map().getProp(marked[1])->container();
    EXPECT_LT(dropped->alpha(), 0.2);
    frames(45);
    EXPECT_EQ(dropped->alpha(), 1);
    EXPECT_THAT(signs(), IsEmpty());
}

TEST_F(OldSpellbook, DropsBombsOfTheDifficulty) {
    begin("arcade", "hard");
    setPool({});
    make<Spellbook>(Cell{7, 6});
    const auto bombCells = [&] {
        return cellsWhere([](const Grid& grid) { return !grid.bombArr.empty(); });
    };
    ASSERT_TRUE(host.runUntil([&] { return !bombCells().empty(); }, 44));
    // The sign is still up in the frame when its bomb is first listed, so the drop can be tied to
    // a marked cell.
    EXPECT_TRUE(map().getGrid(bombCells().front()).isSign);
    EXPECT_EQ(map().getBomb(bombCells().front()).front()->bombPow(), 3);
    EXPECT_THAT(pickUpCells(), IsEmpty());
}

TEST_F(OldSpellbook, NeedsTenFreeCells) {
    begin();
    std::vector<Cell> nine = map().getAllEmptyPosition();
    // One cell fewer than the ten needed. Blocking all the other free cells leaves the spellbook
    // too little choice, and it marks nothing at all instead of marking fewer.
    nine.resize(9);
    blockAllBut(nine);
    EXPECT_THAT(runToSigns(), IsEmpty());
}

}  // namespace
}  // namespace fuselo::legacy
