/*
 * Checks the rules of the game modes: what the pool of pick-ups holds, who may take and carry
 * what, when things drop, how a match is won or lost, and how a level is scored and closed. Tests
 * start a match in one mode, set counters or kill robots by slot, and read the outcome from the
 * jingles, the panel and the grid. Some first exchange a node of the shared XML settings. A rule
 * tied to building the match needs that exchange before build() or start(). Slot 0 is a human;
 * slot 1 is the second human if there are two, and otherwise a computer.
 */
#include <map>

#include <gmock/gmock.h>

#include "foundation/robot/PickUp.h"
#include "foundation/utils/XmlManager.h"
#include "legacy/LegacyMatch.h"
#include "legacy/gameengine/gameMode/AbstractGameMode.h"
#include "legacy/gameengine/gameMode/PacManMode.h"
#include "legacy/items/ItemClass.h"
#include "legacy/items/weapons/ModeWeapons.h"
#include "legacy/maps/Box.h"
#include "legacy/maps/platform/Flag.h"
#include "legacy/ui/GameInterFace.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace fuselo::legacy {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

class EarlierMode : public LegacyMatch {
protected:
    /// Puts another element in the place of a child of a mode's node.
    static void retune(std::string_view mode, std::string_view text) {
        XmlElement element = XmlElement::parse(text, "test");
        // The new element finds its place by its own tag name. If the mode has no such child, the
        // assertion leaves before anything is written.
        const XmlElement& old = XmlManager::xml().child(mode).child(element.name);
        ASSERT_TRUE(old);
        // The settings are handed out as const, so the cast is what allows the exchange. It
        // changes the document itself, and every later reader of that node sees the new element.
        const_cast<XmlElement&>(old) = std::move(element);
    }

    /// The jingles since the last call: "won", "lost", or nothing.
    std::string verdict() {
        // Reading takes the sounds away, so each call tells only what is new. Two jingles would be
        // joined, as in "wonlost", and a match that is decided twice therefore fails the
        // comparison.
        std::string heard;
        for (const std::string& sound : takeSounds()) {
            heard += sound == "levelComplete" ? "won" : sound == "levelFailed" ? "lost" : "";
        }
        return heard;
    }

    // The pool holds an entry once for each share of its weight, so the number of copies shows how
    // likely it is.
    std::map<std::string_view, int> pool() const {
        std::map<std::string_view, int> copies;
        for (const PickUpClass* entry : game->mapPropArr) {
            ++copies[entry->name];
        }
        return copies;
    }

    // Goes column by column from the top left, so the result has a fixed order that tests may
    // compare.
    std::vector<Cell> cellsWith(const std::function<bool(const Grid&)>& test) const {
        std::vector<Cell> cells;
        for (int x = 0; x < GameConfig::MAP_WIDTH; ++x) {
            for (int y = 0; y < GameConfig::MAP_HEIGHT; ++y) {
                if (test(game->map->getGrid({x, y}))) {
                    cells.push_back({x, y});
                }
            }
        }
        return cells;
    }

    // Compares classes exactly and looks at pick-ups alone, not at boxes or platforms.
    std::vector<Cell> cellsWith(std::string_view className) const {
        return cellsWith([className](const Grid& grid) {
            return grid.prop && itemClassOf(*grid.prop) == findItemClass(className);
        });
    }

    /// How many pick-ups that second of the clock drops on a bare arena.
    std::size_t dropsAt(int second) {
        // Clearing first also removes what an earlier call dropped, so the count belongs to this
        // second alone.
        clearArena();
        game->modeController->timePassed(second);
        return cellsWith([](const Grid& grid) { return grid.prop != nullptr; }).size();
    }

    void takeCoin(int slot) {
        // The coin is laid under the robot, and the next frame lets the robot take it.
        makeItem(game.get(), "CoinProp", robot(slot)->view->cell());
        frames(1);
    }

    AbstractGameMode& mode() const {
        return dynamic_cast<AbstractGameMode&>(*game->modeController);
    }
};

TEST_F(EarlierMode, FillsThePoolByWeightWithTheRidesOfTheArena) {
    build("greenZone", "LuxuryStores");
    EXPECT_THAT(pool(), UnorderedElementsAre(Pair("LifeProp", 5), Pair("InvincibilityProp", 2),
                                             Pair("LaserGunProp", 10), Pair("FlamerProp", 10),
                                             Pair("CarProp", 5)));
    build("greenZone", "Zoo");
    // The Zoo has two rides, which share the weight of 5 that goes to the car in the other arena.
    EXPECT_EQ(pool()["HorseProp"] + pool()["DragonProp"], 5);
    build("speed");
    EXPECT_THAT(pool(), UnorderedElementsAre(Pair("FlamerProp", 3), Pair("LaserGunProp", 3),
                                             Pair("ShotGunProp", 2)));

    // A share of 0.025 becomes three copies, listed under the class name TripleShootGunProp. A
    // value that is no number or is negative adds nothing, and neither does the vehicle entry in
    // this arena.
    retune("CollectMode", R"(<prop><NinjialProp value="0.025"/><NumProp value="many"/>
                             <PowProp value="-1"/><Vehicle value="1"/></prop>)");
    build("collect");
    EXPECT_THAT(pool(), ElementsAre(Pair("TripleShootGunProp", 3)));
}

TEST_F(EarlierMode, ReadsWhatEachSideMayTakeAndOnlySomeModesForgiveWhiteSpace) {
    for (const auto& [name, node] : {std::pair{"kill", "KillMode"}, {"water", "WaterMode"}}) {
        retune(node, "<propsEated><ai>TreasureProp,NumProp,\n\tPowProp</ai><player/></propsEated>");
        build(name);
        const IGameMode& rules = *game->modeController;
        EXPECT_TRUE(rules.hasContains(findItemClass("NumProp"), "AI"));
        EXPECT_FALSE(rules.hasContains(findItemClass("NumProp"), "Player"));
        // A side that is neither of the two known ones may take nothing.
        EXPECT_FALSE(rules.hasContains(findItemClass("NumProp"), "Sheep"));
        // The line break and tab before PowProp are part of the list's text. The kill mode drops
        // them and finds the class, while the water mode keeps them and so does not.
        EXPECT_EQ(rules.hasContains(findItemClass("PowProp"), "AI"), game->gameMode == "kill");
    }
}

TEST_F(EarlierMode, ArmsEachSide) {
    struct Case {
        const char* mode;
        int slot;
        ObjectClass weapon;
    };
    const Case cases[] = {{"kill", 0, isA<KillModeWeapon>},
                          {"greenZone", 1, isA<KillModeWeapon>},
                          {"blockHit", 0, isA<KillModeWeapon>},
                          {"soccer", 0, isA<SoccerModeWeapon>},
                          {"water", 0, isA<WaterModeWeapon>},
                          {"pacMan", 0, isA<NullWeapon>},
                          {"pacMan", 1, isA<PacModeWeapon>},
                          {"speed", 0, isA<NullWeapon>},
                          {"arcade", 0, nullptr}};
    // A null test in the table means that the robot holds no weapon object at all, which differs
    // from holding a NullWeapon.
    for (const Case& test : cases) {
        start(test.mode);
        const AbstractWeapon* held = robot(test.slot)->view->weaponObj();
        EXPECT_TRUE(test.weapon ? test.weapon(held) : !held) << test.mode;
    }
}

TEST_F(EarlierMode, DropsPickUpsByTheClock) {
    struct Case {
        const char* mode;
        const char* arena;
        int second;
        std::size_t drops;
    };
    const Case cases[] = {{"arcade", "Cinema", 45, 0},       {"arcade", "Cinema", 60, 2},
                          {"kill", "Cinema", 61, 0},         {"kill", "CandyFactory", 75, 1},
                          {"kill", "MagicLibrary", 60, 0},   {"greenZone", "Cinema", 15, 2},
                          {"soccer", "CandyFactory", 30, 1}, {"pacMan", "CandyFactory", 15, 2},
                          {"pacMan", "MagicLibrary", 15, 0}, {"blockHit", "Cinema", 60, 0},
                          {"painting", "Cinema", 60, 0}};
    for (const Case& test : cases) {
        start(test.mode, test.arena);
        EXPECT_EQ(dropsAt(test.second), test.drops) << test.mode << " at " << test.second;
    }

    retune("CollectMode", R"(<coinsGenerate time="10" num="1"/>)");
    start("collect");
    // The braces evaluate the calls from left to right, which matters because each one clears the
    // arena. Second 1 brings a coin in any case, 5 is no multiple of 10, and 20 is.
    EXPECT_THAT((std::vector{dropsAt(1), dropsAt(5), dropsAt(20)}), ElementsAre(1, 0, 1));
    // The match is already running, so the mode must look at the node again when the clock ticks.
    // Without a time, second 20 brings nothing.
    retune("CollectMode", "<coinsGenerate/>");
    EXPECT_THAT((std::vector{dropsAt(1), dropsAt(20)}), ElementsAre(1, 0));
}

TEST_F(EarlierMode, ArcadeIsWonByTheLastSideStanding) {
    start("arcade", "Cinema", "easy", 2);
    // On easy, a shield lies on the start cell of each human.
    EXPECT_THAT(cellsWith("ShieldProp"), ElementsAre(Cell{1, 1}, Cell{15, 1}));
    human()->bombPickScore();
    human()->bombRobotScore();
    EXPECT_EQ(slotField(0, "scoreTf")->text(), "110");

    // The second human and one computer fall, which leaves both sides with a robot, so nothing is
    // decided until the last computer falls.
    kill(1);
    kill(2);
    EXPECT_EQ(robot(2), nullptr);
    EXPECT_EQ(game->interFace()->uiArr()[2]->currentFrame(), GameInterFace::OUT_FRAME);
    EXPECT_EQ(verdict(), "");
    kill(3);
    // Calling lose() after the win must not sound a second jingle.
    game->modeController->lose();
    EXPECT_EQ(verdict(), "won");

    start("arcade");
    // Three computers are left, and without a human the match is lost at once.
    kill(0);
    EXPECT_EQ(verdict(), "lost");
}

TEST_F(EarlierMode, KillCountsUpToItsTargetAndFlashesNearIt) {
    start("kill");
    const auto score = slotField(0, "scoreTf");
    // Two short of the target of 10 is near enough to flash.
    player(0)->setKillNum(8);
    frames(5);
    EXPECT_EQ(score->textColor(), 0xFF0000u);
    // A robot that kills itself costs its player a point: 8 becomes 7, and the text goes back to
    // its usual colour.
    human()->killSelf();
    frames(8);
    EXPECT_EQ(score->text(), "7/10");
    EXPECT_EQ(score->textColor(), 0x653A12u);

    kill(1);
    frames(1);
    // The dead robot has been replaced, so there are four again.
    EXPECT_EQ(game->robots.size(), 4u);
    player(0)->setKillNum(10);
    // The computer in slot 2 has even more kills than the human, yet the human's 10 decide.
    player(2)->setKillNum(11);
    kill(1);
    EXPECT_EQ(verdict(), "won") << "humans are asked first";
    frames(5);
    // The match is over, so this time the dead robot is not replaced.
    EXPECT_EQ(game->robots.size(), 3u);
}

TEST_F(EarlierMode, GreenZoneIsDecidedWhenTheFlagMovesOnAfterTheTenthCapture) {
    for (const auto& [slot, expected] : {std::pair{0, "won"}, {2, "lost"}}) {
        start("greenZone");
        const auto flags = cellsWith([](const Grid& grid) { return isA<Flag>(grid.platForm); });
        ASSERT_EQ(flags.size(), 1u);
        // One capture short of ten. After four seconds on the flag the tenth is counted but
        // nothing is decided yet; the verdict falls within the next three seconds.
        player(slot)->setScoreData(9);
        place(robot(slot), flags[0]);
        host.runSeconds(4);
        EXPECT_EQ(player(slot)->scoreData(), 10);
        EXPECT_EQ(verdict(), "");
        host.runSeconds(3);
        EXPECT_EQ(verdict(), expected);
    }
}

TEST_F(EarlierMode, BlockHitBringsBoxesCostsLivesAndEndsAtTheTenthCoin) {
    const auto treasures = [this] {
        return cellsWith([](const Grid& grid) { return grid.box && grid.box->isExist; }).size();
    };
    for (const auto& [slot, expected] : {std::pair{0, "won"}, {2, "lost"}}) {
        start("blockHit");
        EXPECT_EQ(treasures(), 5u);
        // Five boxes are there at the start, and the number has doubled when the clock shows five
        // seconds.
        ASSERT_TRUE(host.runUntil([&] { return treasures() == 10; }));
        EXPECT_EQ(game->pastTime, 5);

        kill(0);
        kill(1);
        frames(1);
        // The human goes from three lives to two and comes back, while the computer in slot 1 is
        // gone for good.
        EXPECT_EQ(player(0)->life(), 2);
        EXPECT_EQ(game->robots.size(), 3u) << "a computer player has only one life";

        // The first coin makes nine and decides nothing, the second makes ten. In slot 2 the same
        // number loses the match for the human.
        player(slot)->setCoinsNum(8);
        takeCoin(slot);
        EXPECT_EQ(verdict(), "");
        takeCoin(slot);
        EXPECT_EQ(verdict(), expected);
    }
}

TEST_F(EarlierMode, SoccerEndsWithTheLastLifeOfAHumanOrOfAllComputers) {
    start("soccer");
    kill(1);
    kill(2);
    EXPECT_EQ(verdict(), "");
    kill(3);
    EXPECT_EQ(verdict(), "won");

    start("soccer", "Cinema", "normal", 2);
    for (int life = 3; life > 0; --life) {
        EXPECT_EQ(verdict(), "");
        // The frame brings the robot back after the kill before, so that there is one to kill
        // again.
        frames(1);
        kill(1);
    }
    // The first human still has every life, but one human without any is enough to lose.
    EXPECT_EQ(verdict(), "lost");
}

TEST_F(EarlierMode, PacManIsWonWithTheLastCoinAndLostWithAHuman) {
    start("pacMan", "Cinema", "normal", 2);
    const auto coins = cellsWith("CoinProp");
    const std::string total = std::to_string(coins.size());
    EXPECT_EQ(slotField(0, "scoreTf")->text(), "0/" + total);
    // The score belongs to the first slot alone; the second human's field stays empty.
    EXPECT_EQ(slotField(1, "scoreTf")->text(), "");
    for (const AbstractPlayer* seated : game->players) {
        // No coin lies where a robot starts, so none is taken without a move.
        EXPECT_THAT(coins, testing::Not(testing::Contains(seated->robotPos())));
    }
    kill(2);
    frames(1);
    // Dead computers come back in this mode.
    EXPECT_EQ(game->robots.size(), 4u);

    for (const Cell cell : coins) {
        EXPECT_FALSE(game->gameOver);
        // The cells were listed at the start, so a coin may be gone by now and is then passed
        // over.
        if (AbstractItem* coin = game->map->getProp(cell)) {
            coin->eatProp();
        }
    }
    EXPECT_EQ(verdict(), "won");
    EXPECT_EQ(slotField(0, "scoreTf")->text(), total + "/" + total);

    start("pacMan", "Cinema", "normal", 2);
    // The other human is still alive, but the loss of one ends the match.
    kill(1);
    EXPECT_EQ(verdict(), "lost");
}

TEST_F(EarlierMode, PacManLaysCoinsWhereAnEmptyPoolHasNoItems) {
    retune("PacManMode", "<prop/>");
    start("pacMan");
    // With nothing else to lay out, each free cell gets a coin, and the mode's total must agree
    // with the grid.
    EXPECT_THAT(game->map->getAllEmptyPosition(), testing::IsEmpty());
    EXPECT_EQ(std::ssize(cellsWith("CoinProp")), dynamic_cast<PacManMode&>(mode()).coinTotal());
}

TEST_F(EarlierMode, TheRaceReplacesADeadRobotByOneThatHasItsKeys) {
    start("speed");
    clearArena();
    const AbstractRobot* dead = human();
    kill(0);
    // The dead robot is disposed but can still be read through the old pointer, whereas human()
    // already gives its successor.
    EXPECT_TRUE(dead->isDisposed());
    EXPECT_EQ(dead->view->container()->parent(), nullptr);
    hold(Key::DOWN, 10);
    EXPECT_EQ(human()->view->cell(), (Cell{1, 2}));
}

TEST_F(EarlierMode, PaintingCountsTheCellsThatAPlayerPaintedLast) {
    start("painting", "Cinema", "normal", 2);
    clearArena();
    EXPECT_EQ(player(1)->paintedNum(), 1) << "only its start cell";
    for (const Cell cell : {Cell{2, 1}, {3, 1}, {2, 1}}) {
        place(robot(0), cell);
    }
    // The start cell and two more make three. Coming back to {2, 1} paints a cell that is already
    // the player's own and adds nothing.
    EXPECT_EQ(slotField(0, "scoreTf")->text(), "3");
    // The second player takes {3, 1} over, so the first falls from three cells to two, and
    // stepping on its own {1, 1} does not change that.
    place(robot(1), {3, 1});
    place(robot(0), {1, 1});
    EXPECT_EQ(player(0)->paintedNum(), 2);
}

TEST_F(EarlierMode, CountsALevelsPoints) {
    // What a win adds: a fixed 2000 and 10 for each of the 80 seconds left on the clock.
    constexpr int BONUS = 2000 + 80 * 10;
    const std::pair<const char*, int> worth[] = {
        {"arcade", 1200}, {"kill", 400},  {"greenZone", 700}, {"blockHit", 700}, {"soccer", 700},
        {"pacMan", 50},   {"water", 400}, {"speed", 7400},    {"collect", 500},  {"painting", 120}};
    for (const auto& [name, points] : worth) {
        for (const bool won : {false, true}) {
            start(name);
            game->pastTime = game->gameTime - 80;
            // The counters all differ, which helps to show which of them a mode uses. The total
            // starts at 1 to show that the points are added to it: a kill match that is won ends
            // at 1 + 400 + 2800 = 3201.
            player(0)->setKillNum(4);
            player(0)->setCoinsNum(5);
            player(0)->setPaintedNum(6);
            player(0)->setScoreData(7);
            player(0)->setTotalPoint(1);
            game->modeController->countScore(won);
            EXPECT_EQ(player(0)->totalPoint(), 1 + points + (won ? BONUS : 0)) << name;
        }
    }
}

TEST_F(EarlierMode, ClosesALevelByRankWithTiesForTheHumans) {
    for (const auto& [best, level, lives] : {std::tuple{6, 1, 2}, {5, 2, 3}}) {
        start("kill", "Cinema", "normal", 2);
        int slot = 0;
        // The humans have 3 and 5 kills, the computers 4 and either 6 or 5. With 6 a computer
        // leads, so the level stays at 1 and a life is lost. With 5 it only ties with the second
        // human, which counts as a win: the level rises to 2 and the three lives remain.
        for (const int kills : {3, 5, 4, best}) {
            player(slot++)->setKillNum(kills);
        }
        mode().judgeHandler();
        EXPECT_EQ(game->currentLevel, level);
        EXPECT_EQ(player(0)->life(), lives);
        // Either way the level is taken down, and its map with it.
        EXPECT_EQ(game->map, nullptr);
    }
}

}  // namespace
}  // namespace fuselo::legacy
