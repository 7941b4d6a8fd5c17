/*
 * Plays whole attacks in a driven match and checks whom they hit, after how many frames, and what
 * is left on the map, the robot and the display afterwards. Robot 0 is the hero; a test arms him,
 * lays out boxes, pick-ups and victims, then fires and counts frames until something happens, or
 * runs an attack to its end and reads the result. Cells are mostly given as steps ahead of the
 * hero, so one layout serves each direction. The later fixtures cut attacks short by a stun,
 * another weapon, a turn or a death, and check that the robot is held or freed at the right time.
 */
#include "engine/commands/S_RobotStunCommand.h"
#include "engine/commands/S_TryToKillCommand.h"
#include "engine/items/weapons/HandFitting.h"
#include "engine/match/MatchScreens.h"
#include "engine/robots/Bout.h"
#include "platform/skeleton/Armature.h"
#include "platform/skeleton/WorldClock.h"

namespace fuselo {

namespace {

/// Every weapon is tried in the four directions, on foot and riding. The riders play on the GPU
/// path in an enlarged window.
class Weapons : public testing::TestWithParam<std::tuple<Direction, bool>> {
protected:
    Weapons() : bout({.gpu = riding}) {
        if (riding) {
            bout.give("S_CarProp");
            bout.view().setScale(2.2);
            bout.view().setPosition(380, 45);
        }
        bout.face(facing);
        bout.frames(1);
    }

    // Zero steps give the hero's own cell, where a second robot can be put beside him, and a
    // negative number gives the cells at his back.
    Cell ahead(int steps) const { return Bout::MIDDLE + getStep(facing) * steps; }

    // The order of these three matters: members are initialised as they are declared, and the
    // options of the bout read the riding flag.
    const Direction facing = std::get<0>(GetParam());
    const bool riding = std::get<1>(GetParam());
    Bout bout;
};

INSTANTIATE_TEST_SUITE_P(, Weapons,
                         testing::Combine(testing::ValuesIn(FOUR_DIRECTIONS), testing::Bool()),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in such a
                             // name, so the first character of the direction's name is dropped
                             // before the way of moving is added.
                             return std::string(nameOf(std::get<0>(info.param)).substr(1)) +
                                    (std::get<1>(info.param) ? "Riding" : "OnFoot");
                         });

TEST_P(Weapons, TheArmSwingsWithTheHammerAndIsBackWhenTheLastBlowIsSpent) {
    const Bone& arm = weaponArm(*bout.hero().view, facing);
    bout.give("S_HammerProp");
    // Two blows are all that a picked hammer holds, so the second pass also covers the arm's
    // return in the moment when the weapon is spent.
    for (int blow = 0; blow < 2; ++blow) {
        bout.fire();
        bout.frames(5);
        // Five frames into the blow the arm hangs outside its own socket. It must be back there
        // once the robot is free, or the robot would go on without it.
        EXPECT_NE(arm.display()->parent(), arm.socket().get());
        bout.framesUntil([&] { return !bout.isFrozen(); });
        EXPECT_EQ(arm.display()->parent(), arm.socket().get());
    }
}

TEST_P(Weapons, TheHammerStrikesTheNextCellAndItsOwnTwice) {
    bout.give("S_HammerProp");
    bout.place(1, ahead(1));
    bout.place(2, ahead(0));
    bout.place(3, ahead(2));
    bout.fire();
    // Robots 1 and 2 make up the two kills counted below. The hero shares his cell with robot 2
    // and is spared, and robot 3, two cells off, is out of reach.
    EXPECT_NEAR(bout.framesUntil([&] { return bout.isDead(1); }), riding ? 18 : 9, 1);
    EXPECT_TRUE(bout.isDead(2) && !bout.isDead(3) && !bout.isDead(0));
    EXPECT_EQ(bout.player(0).killNum(), 2);
    bout.framesUntil([&] { return !bout.isFrozen(); });

    bout.box(ahead(1));
    bout.attack();
    EXPECT_EQ(bout.player(0).boxPoint, 10);
    // The box took the second and last blow, so this shot finds no weapon in hand and lays a bomb
    // instead, which the bomb count shows.
    bout.fire();
    EXPECT_EQ(bout.model().bombNum, 1);
}

TEST_P(Weapons, BothHammersAreHeardToLandWhenTheyLand) {
    // The victims, and how far into each sound its knock or slam is heard, in frames. The wave
    // reaches the wielder's own cell one frame after the slam.
    const std::tuple<const char*, const char*, int, Cell, int> hammers[] = {
        {"S_HammerProp", "sound_hammer", 1, ahead(1), 9},
        {"S_TerminalHammerProp", "sound_TerminalHammer", 2, ahead(0), 14 + 1}};
    for (const auto& [weapon, sound, victim, cell, knockFrames] : hammers) {
        bout.give(weapon);
        bout.place(victim, cell);
        bout.fire();
        // The flag keeps the answer once the sound has been counted, because a sound that was
        // taken in one check need not be reported in the next.
        bool played = false;
        const int heard = bout.framesUntil(
            [&, sound = sound] { return played |= bout.takeSoundCount(sound) > 0; }, 40);
        // This count starts where the last one stopped, so it measures only the gap between the
        // sound and the death: about 9 frames for the first hammer and about 15 for the second.
        const int landed =
            bout.framesUntil([&, victim = victim] { return bout.isDead(victim); }, 40);
        EXPECT_NEAR(landed, knockFrames, 1) << weapon;
        // On foot the sound has been played before the first frame passes, so the wait is 0
        // frames. Riding, it comes only after some frames.
        EXPECT_EQ(heard > 0, riding) << weapon << " heard after " << heard;
        // The next hammer is handed over only when this blow has ended, so that its frames are
        // counted from a robot that is free to fire.
        bout.framesUntil([&] { return !bout.isFrozen(); });
    }
}

TEST_P(Weapons, TheGloveBreaksOneBoxFetchesTheFartherPickUpAndIsNeverSpent) {
    bout.give("S_BoxingProp");
    bout.box(ahead(1));
    bout.box(ahead(2));
    // Each punch stops at the first box that it meets, so it takes two punches to clear both
    // boxes, for 10 points each.
    bout.attack();
    EXPECT_TRUE(!bout.map().getBox(ahead(1)) && bout.map().getBox(ahead(2)));
    bout.attack();
    EXPECT_EQ(bout.player(0).boxPoint, 20);

    bout.drop("S_NumProp", ahead(1));
    bout.drop("S_PowProp", ahead(2));
    // Only the pick-up two cells off is taken, which raises the bomb power to 2. The nearer one
    // stays where it lies.
    bout.attack();
    EXPECT_EQ(bout.hero().bombPow(), 2);
    EXPECT_TRUE(bout.map().getProp(ahead(1)));

    bout.place(1, ahead(2));
    S_Bomb* plain = bout.bomb(ahead(2));
    // A bomb with a robot on its cell is not moved, and the robot is unhurt. After four attacks
    // the hero's bomb count is still 0, so the glove was in hand for each of them.
    bout.attack();
    EXPECT_EQ(plain->position(), cornerOf(ahead(2)));
    EXPECT_FALSE(bout.isDead(1));
    EXPECT_EQ(bout.model().bombNum, 0);
}

TEST_P(Weapons, TheFlameBurnsThreeCellsThroughBoxes) {
    bout.give("S_FlamerProp");
    bout.box(ahead(1));
    bout.drop("S_NumProp", ahead(2));
    bout.place(1, ahead(3));
    bout.place(2, ahead(4));
    bout.place(3, ahead(0));
    // One shot clears the box on cell 1 and the pick-up on cell 2 and still kills on cell 3, but
    // ends before cell 4. It also burns robot 3 on the hero's own cell and leaves the hero as he
    // was.
    bout.attack();
    EXPECT_FALSE(bout.map().getBox(ahead(1)) || bout.map().getProp(ahead(2)));
    EXPECT_TRUE(bout.isDead(1) && !bout.isDead(2) && bout.isDead(3));
    EXPECT_EQ(bout.state(), RobotState::NORMAL);
    EXPECT_EQ(bout.hero().weaponObj()->currentUseNum(), 1);
}

TEST_P(Weapons, TheFlameNeverPassesAWall) {
    bout.give("S_FlamerProp");
    // The farther wall has to come first, since it stays up: a wall on cell 1 would already stop
    // the shot that is meant to test the wall on cell 2. These two shots also use up the weapon.
    for (const int distance : {2, 1}) {
        bout.wall(ahead(distance));
        bout.place(1, ahead(distance + 1));
        bout.attack();
        EXPECT_FALSE(bout.isDead(1)) << distance;
    }
    EXPECT_EQ(bout.hero().weaponObj(), nullptr);
}

TEST_P(Weapons, AFlameThatGrowsInOneStalledFrameSkipsNeitherACellNorAWall) {
    // The longer stall outlasts the flame.
    for (const double stallSeconds : {0.5, 2.0}) {
        const auto fireAndStall = [&] {
            bout.fire();
            bout.frames(1);
            // The clips get the whole stall in a single step, so the flame has to cover all the
            // cells that it would have reached in between, and in their order.
            matchJuggler().advanceTime(stallSeconds);
            bout.framesUntil([&] { return !bout.isFrozen(); });
        };
        bout.give("S_FlamerProp");
        // The pick-ups are watched through the pointers that drop returns: one that has burnt has
        // no display any more.
        const auto* near = bout.drop("S_NumProp", ahead(2));
        const auto* far = bout.drop("S_NumProp", ahead(3));
        fireAndStall();
        EXPECT_FALSE(near->display() || far->display()) << stallSeconds;

        // The second shot of the same weapon meets a wall on cell 2, which must shelter cell 3
        // however far the flame would have grown in that one step.
        S_Box* wall = bout.wall(ahead(2));
        const auto* sheltered = bout.drop("S_NumProp", ahead(3));
        fireAndStall();
        EXPECT_TRUE(sheltered->display()) << stallSeconds;
        // The wall outlives the shot, so it is taken off the display and out of the map by hand.
        // Otherwise it would block the lane in the pass with the longer stall.
        wall->dispose();
        bout.map().deleBox(ahead(2));
    }
}

TEST_P(Weapons, TheShockWaveRunsThroughEverythingToTheRing) {
    bout.give("S_TerminalHammerProp");
    bout.box(ahead(1));
    bout.wall(ahead(2));
    bout.box(ahead(3));
    bout.drop("S_NumProp", ahead(4));
    bout.place(1, ahead(6));
    bout.place(2, ahead(-1));
    bout.fire();
    // The wait ends as soon as the fire shows on the victim's cell. The robot is still alive at
    // that point and dies only later in the blow.
    bout.framesUntil([&] { return bout.map().getFire(ahead(6)); }, 30);
    EXPECT_FALSE(bout.isDead(1));

    bout.framesUntil([&] { return !bout.isFrozen(); }, 50);
    EXPECT_TRUE(bout.isDead(1) && !bout.isDead(2) && !bout.isDead(0));
    // The wall on cell 2 stands although the wave went past it, while the boxes on cells 1 and 3
    // break for 10 points each and the pick-up on cell 4 is lost.
    EXPECT_TRUE(bout.map().getBox(ahead(2)) && !bout.map().getProp(ahead(4)));
    EXPECT_EQ(bout.player(0).boxPoint, 20);
    EXPECT_TRUE(bout.burningCells().empty());
    EXPECT_EQ(bout.hero().weaponObj(), nullptr);
}

TEST_P(Weapons, TheLightningWarnsSixCellsOfItsWedgeAndThenKillsThere) {
    // The number names the robot that gets the item: robot 2 wears this shield when it is put on a
    // struck cell further down.
    bout.give("S_ShieldProp", 2);
    bout.give("S_LighteningProp");
    bout.fire();
    bout.frames(1);
    const std::vector<Cell> targets = bout.burningCells();
    ASSERT_EQ(targets.size(), 6U);
    const Cell step = getStep(facing);
    for (const Cell target : targets) {
        // The first product is the distance forward and the second the distance sideways; a cell
        // lies in the wedge if forward is at least 1 and no less than sideways. With a step of (1,
        // 0), the offset (3, -2) gives 3 and 2 and is inside, while (1, 2) gives 1 and 2 and is
        // outside.
        const Cell way = target - Bout::MIDDLE;
        EXPECT_GE(way.x * step.x + way.y * step.y,
                  std::max(1, std::abs(way.x * step.y + way.y * step.x)));
        EXPECT_FALSE(bout.map().getBox(target));
    }

    bout.place(1, targets[0]);
    bout.box(targets[1]);
    // One frame has passed since the shot, so the strike falls on the fortieth. The count is
    // exact, because placing a robot or a box takes no frames.
    EXPECT_EQ(bout.framesUntil([&] { return bout.isDead(1); }), 39);
    EXPECT_NEAR(bout.framesUntil([&] { return !bout.map().getBox(targets[1]); }), 8, 1);
    bout.frames(20);
    // This robot arrives some 28 frames after the strike and is still hit, so the cells go on
    // being deadly for a while. Its shield turns the hit into a spell of invincibility.
    bout.place(2, targets[2]);
    bout.frames(20);
    EXPECT_EQ(bout.state(2), RobotState::INVINCIBLE);
    EXPECT_EQ(bout.player(0).killNum(), 2);
    EXPECT_FALSE(bout.isFrozen() || bout.hero().weaponObj());
}

TEST(Weapon, TheLightningStrikesWallsOnlyWhereItsWedgeLacksOpenCells) {
    Bout bout;
    // Returns the struck cells row by row from the top and from left to right, the order that the
    // expected lists must follow. It waits for the fires to go out and the robot to be free, so
    // that no cell of one strike is counted in the next.
    const auto strike = [&bout](Cell from) {
        bout.place(0, from);
        bout.face(Direction::UP);
        bout.give("S_LighteningProp");
        bout.fire();
        bout.frames(1);
        std::vector<Cell> struck;
        for (int y = 0; y < GameConfig::MAP_HEIGHT; ++y) {
            for (int x = 0; x < GameConfig::MAP_WIDTH; ++x) {
                if (bout.map().getFire({x, y})) {
                    struck.push_back({x, y});
                }
            }
        }
        bout.framesUntil([&] { return bout.burningCells().empty() && !bout.isFrozen(); });
        return struck;
    };
    // The outer ring is wall.
    EXPECT_EQ(strike({8, 1}), (std::vector<Cell>{{7, 0}, {8, 0}, {9, 0}}));
    // From row 2 the wedge holds three open cells in row 1, and the other three strikes fall on
    // the wall in row 0. From row 1 it holds nothing but three wall cells, so there are only three
    // strikes.
    const std::vector<Cell> fromRow2 = strike({8, 2});
    ASSERT_EQ(fromRow2.size(), 6U);
    EXPECT_EQ(std::ranges::count(fromRow2, 1, &Cell::y), 3) << "every open cell";
}

TEST_P(Weapons, TheLaserHitsOnceUpToTheFirstBoxAndPassesABombThatARobotStandsOn) {
    bout.give("S_LaserGunProp");
    bout.give("S_ShieldProp", 1);
    bout.place(1, ahead(3));
    S_Bomb* bomb = bout.make<S_DropBombs>(nullptr, ahead(3), 0, 9.0);
    bout.box(ahead(4));
    bout.place(2, ahead(5));
    bout.fire();
    // The beam goes through the shielded robot and the bomb on cell 3 and is stopped by the box on
    // cell 4, which keeps robot 2 alive on cell 5.
    EXPECT_NEAR(bout.framesUntil([&] { return !bout.map().getBox(ahead(4)); }), 28, 1);
    EXPECT_FALSE(bout.model(1).shieldObj);
    EXPECT_LT(bomb->leavingsTime(), 0);

    // Robot 3 steps into the lane after the beam has struck. It is unhurt while the hero stays
    // frozen for 11 more frames, since one shot hits only once.
    bout.place(3, ahead(1));
    EXPECT_EQ(bout.framesUntil([&] { return !bout.isFrozen(); }), 11);
    EXPECT_FALSE(bout.isDead(2) || bout.isDead(3));
    // With the box gone the second shot reaches cell 5. It is also the last one that the weapon
    // holds.
    bout.attack();
    EXPECT_TRUE(bout.isDead(2) && bout.isDead(3));
    EXPECT_EQ(bout.hero().weaponObj(), nullptr);
}

TEST(Weapon, APickedOneStandsInForTheDefaultWeaponUntilItIsSpent) {
    Bout bout({.mode = "kill"});
    const auto inHand = [&bout] {
        return weaponHand(*bout.hero().view, Direction::DOWN).display()->symbolName();
    };
    const int displays = bout.displayCount();
    // Three blows are one more than a picked hammer holds, so the mode's own hammer is shown not
    // to be spent.
    for (int blow = 0; blow < 3; ++blow) {
        bout.attack();
    }
    EXPECT_EQ(inHand(), "hammer_front");

    bout.give("S_FlamerProp");
    bout.attack();
    // The flamer is replaced with a shot left. Its badge must go with it, or the display count
    // below would be higher by two.
    bout.give("S_LaserGunProp");
    bout.give("S_ShieldProp");
    bout.attack();
    EXPECT_EQ(inHand(), "laser_front");
    EXPECT_EQ(bout.displayCount(), displays + 1) << "one badge";

    bout.attack();
    EXPECT_EQ(inHand(), "hammer_front");
    bout.place(1, {8, 8});
    bout.attack();
    EXPECT_TRUE(bout.isDead(1));
}

TEST(Weapon, BadgeStaysWholeOverARobotOnTheTopRowAndFollowsItDown) {
    Bout bout;
    bout.place(0, {8, 1});
    const int displays = bout.view().numChildren();
    bout.give("S_FlamerProp");
    ASSERT_EQ(bout.view().numChildren(), displays + 1);
    // Children are numbered from 0, so the count from before the weapon is the index of the badge
    // that was added last.
    const auto badge = bout.view().getChildAt(displays);
    EXPECT_GE(badge->getBounds(&bout.view()).y, 0);

    const double topRowY = badge->y();
    bout.walk(Direction::DOWN, 40);
    ASSERT_GT(bout.hero().view->cell().y, 2);
    EXPECT_GT(badge->y(), topRowY + 30) << "the badge rides with the robot";
}

TEST(Weapon, ThatIsSpentInThePassThatDecidesTheLevelIsNoLongerFollowed) {
    Bout bout({.mode = "blockHit"});
    Object owner;
    S_AbstractWeapon* spent = nullptr;
    // Runs before the weapon's own step: the level is decided, then the weapon is spent.
    const auto decideAndSpend = [&] {
        if (spent) {
            bout.game().gameStop();
            // The pointer is cleared before the weapon is disposed of, so the handler acts once,
            // and the test can tell from the null that it ran.
            std::exchange(spent, nullptr)->dispose();
        }
    };
    bout.game().gameEngine->addEngineHandler({&owner, decideAndSpend});
    const int displays = bout.displayCount();
    bout.give("S_HammerProp");
    spent = bout.hero().weaponObj();
    ASSERT_TRUE(spent);
    bout.frames(1);
    EXPECT_FALSE(spent);
    EXPECT_EQ(bout.displayCount(), displays) << "the badge is gone";
}

TEST(Weapon, ThatIsReplacedWhileIdleFreesNoRobotThatSomethingElseHolds) {
    const std::pair<const char*, std::function<void(Bout&)>> holds[] = {
        {"stun", [](Bout& bout) { bout.game().make<S_RobotStunCommand>(&bout.hero()); }},
        {"smash", [](Bout& bout) {
             bout.give("S_DragonProp");
             bout.box({9, 7});
             bout.walk(Direction::RIGHT, 1);
             ASSERT_EQ(bout.state(), RobotState::INVINCIBLE);
             // Until its two seconds are up.
             bout.hero().view->currentRideArmature()->stop();
         }}};
    for (const auto& [name, hold] : holds) {
        Bout bout;
        bout.give("S_HammerProp");
        hold(bout);
        // The hammer never swung, so it has no hold on the robot to give up. Freeing the robot
        // here would end the stun or the smash too early.
        bout.give("S_FlamerProp");
        EXPECT_FALSE(bout.canWalk()) << name;
    }
}

TEST(Weapon, BothHammersCallOffABlowWhoseFigureIsOffTheDisplayList) {
    const Cell ahead = Bout::MIDDLE + getStep(Direction::RIGHT);
    for (const auto& [weapon, sound] :
         {std::pair{"S_HammerProp", "sound_hammer"},
          std::pair{"S_TerminalHammerProp", "sound_TerminalHammer"}}) {
        Bout bout;
        bout.give(weapon);
        bout.face(Direction::RIGHT);
        bout.frames(1);
        bout.place(0, Bout::MIDDLE);
        bout.box(ahead);
        // Empties the counter, so that the single sound found after the shot belongs to this blow.
        bout.takeSoundCount(sound);

        // Another way is shown than the robot faces, so the hand that would swing is not.
        bout.hero().view->updateRobotDisplay(Direction::UP, false);
        const int displays = bout.displayCount();
        bout.fire();
        // The blow is heard but goes no further: the robot is free at once and no use is counted.
        // The 60 frames that follow would be enough for either hammer to land.
        EXPECT_FALSE(bout.isFrozen()) << weapon;
        EXPECT_EQ(bout.takeSoundCount(sound), 1) << weapon;
        bout.frames(60);
        EXPECT_TRUE(bout.map().getBox(ahead)) << weapon;
        EXPECT_TRUE(bout.burningCells().empty()) << weapon;
        EXPECT_EQ(bout.hero().weaponObj()->currentUseNum(), 0) << weapon;
        EXPECT_EQ(bout.displayCount(), displays) << weapon;

        bout.hero().view->updateRobotDisplay(Direction::RIGHT);
        bout.attack();
        EXPECT_FALSE(bout.map().getBox(ahead)) << weapon << " swings again once its figure shows";
    }
}

/// A stun that comes in mid-attack holds the robot for all its five seconds, though the attack ends
/// meanwhile. Each weapon is tried in a mode where the robot holds it; "" is the mode's own.
class StunInMidAttack : public testing::TestWithParam<std::tuple<const char*, const char*>> {
protected:
    void arm() {
        if (!weapon.empty()) {
            bout.give(weapon);
        }
    }

    // Both strings come before the bout, which is built with the mode.
    const std::string mode = std::get<0>(GetParam());
    const std::string weapon = std::get<1>(GetParam());
    Bout bout{{.mode = mode}};
};

const std::tuple<const char*, const char*> STUNNED_ATTACKERS[] = {
    {"arcade", "S_HammerProp"},     {"kill", ""},
    {"arcade", "S_BoxingProp"},     {"soccer", ""},
    {"arcade", "S_FlamerProp"},     {"arcade", "S_TerminalHammerProp"},
    {"arcade", "S_LighteningProp"}, {"arcade", "S_LaserGunProp"}};

INSTANTIATE_TEST_SUITE_P(, StunInMidAttack, testing::ValuesIn(STUNNED_ATTACKERS),
                         [](const auto& info) {
                             // A weapon is listed once, so its name will do; the entries without
                             // one are told apart by their mode, as in killOwn and soccerOwn.
                             const std::string weapon = std::get<1>(info.param);
                             return weapon.empty() ? std::string(std::get<0>(info.param)) + "Own"
                                                   : weapon;
                         });

TEST_P(StunInMidAttack, KeepsTheRobotStillUnderItsStarsUntilItsEnd) {
    constexpr int STUN_FRAMES = 200;
    constexpr int STUN_AFTER = 2;
    arm();
    bout.fire();
    // The first attack only measures how long the robot is frozen. The weapon is then handed out
    // again, because some are spent by a single shot.
    const int attackFrames = bout.framesUntil([&] { return !bout.isFrozen(); });
    ASSERT_GT(attackFrames, STUN_AFTER);
    ASSERT_LT(attackFrames, STUN_FRAMES - 20) << "the attack must end within the stun";

    arm();
    bout.fire();
    bout.frames(STUN_AFTER);
    bout.game().make<S_RobotStunCommand>(&bout.hero());
    // The stars were added to the view just now, so they are its last child.
    const auto stars = bout.view().children().back();
    // The key stays down for the whole stun: it must not move the robot before the end, and must
    // move it at once afterwards.
    theInput().keyDown(Key::LEFT);
    const Point still = bout.position();
    for (int frame = 1; frame < STUN_FRAMES; ++frame) {
        bout.frames(1);
        ASSERT_EQ(bout.position(), still) << "frame " << frame << " of the stun";
        ASSERT_TRUE(bout.isFrozen() && bout.state() == RobotState::STUN) << "frame " << frame;
        ASSERT_EQ(stars->parent(), &bout.view());
        ASSERT_EQ(stars->x(), still.x + 15);
    }
    // The loop covers frames 1 to 199, and this is the two hundredth, on which the stun ends.
    bout.frames(1);
    const Handler walksLeft{bout.hero().controller, &S_RobotController::moveLeft};
    EXPECT_EQ(bout.hero().moveFunc, walksLeft) << "the robot walks on with the key that it holds";
    EXPECT_EQ(bout.state(), RobotState::NORMAL);
    EXPECT_FALSE(stars->parent());
}

// The shield's immunity reads "Invincible" and then "normal" while the stun runs on.
TEST_P(StunInMidAttack, KeepsTheRobotStillThoughItsShieldTakesAHitMeanwhile) {
    constexpr int STUN_FRAMES = 200;
    arm();
    bout.give("S_ShieldProp");
    bout.fire();
    bout.frames(2);
    bout.game().make<S_RobotStunCommand>(&bout.hero());
    const auto stars = bout.view().children().back();
    // The hit costs the shield and overwrites the stunned state, so from here on the state no
    // longer tells whether the stun runs. The loop asks only whether the robot is frozen.
    strikeRobot(&bout.hero());
    ASSERT_EQ(bout.state(), RobotState::INVINCIBLE);
    theInput().keyDown(Key::LEFT);
    const Point still = bout.position();
    for (int frame = 1; frame < STUN_FRAMES; ++frame) {
        bout.frames(1);
        ASSERT_EQ(bout.position(), still) << "frame " << frame << " of the stun";
        ASSERT_TRUE(bout.isFrozen()) << "frame " << frame;
        ASSERT_EQ(stars->x(), still.x + 15);
    }
    EXPECT_EQ(bout.state(), RobotState::NORMAL);
    EXPECT_EQ(stars->parent(), &bout.view());
    bout.frames(1);
    const Handler walksLeft{bout.hero().controller, &S_RobotController::moveLeft};
    EXPECT_EQ(bout.hero().moveFunc, walksLeft) << "the robot walks on with the key that it holds";
    EXPECT_FALSE(stars->parent());
}

/// Each attack is cut off early and late, in each of the ways that can happen.
class InterruptedAttack : public testing::TestWithParam<std::tuple<const char*, int>> {
protected:
    // The members below are initialised before this body runs, so the three counts describe the
    // match before the weapon was given and the attack begun.
    InterruptedAttack() {
        bout.give(std::get<0>(GetParam()));
        bout.fire();
        bout.frames(std::get<1>(GetParam()));
    }

    Bout bout{{.mode = "kill"}};
    const int displays = bout.displayCount();
    const int armatures = worldClock().size();
    const int clips = matchJuggler().size();
};

const std::tuple<const char*, int> MOMENTS[] = {
    {"S_HammerProp", 3},      {"S_HammerProp", 12},        {"S_BoxingProp", 8},
    {"S_FlamerProp", 10},     {"S_TerminalHammerProp", 3}, {"S_TerminalHammerProp", 20},
    {"S_LighteningProp", 45}, {"S_LaserGunProp", 5},       {"S_LaserGunProp", 32}};

INSTANTIATE_TEST_SUITE_P(, InterruptedAttack, testing::ValuesIn(MOMENTS), [](const auto& info) {
    return std::get<0>(info.param) + std::to_string(std::get<1>(info.param));
});

TEST_P(InterruptedAttack, ByAnotherWeaponFreesTheRobotAndLeavesTheNewOneWhole) {
    ASSERT_TRUE(bout.isFrozen());
    bout.give("S_PackageBombProp");
    bout.framesUntil([&] { return !bout.isFrozen(); }, 6);
    // The long wait gives leftover steps of the old attack time to show: they must neither use up
    // the new weapon nor light a cell.
    bout.frames(100);
    ASSERT_TRUE(bout.hero().weaponObj());
    EXPECT_EQ(bout.hero().weaponObj()->currentUseNum(), 0);
    EXPECT_TRUE(bout.burningCells().empty());
    EXPECT_TRUE(bout.canWalk());
}

TEST_P(InterruptedAttack, ByARideOrATurnStillEnds) {
    bout.give("S_FrogProp");
    bout.hero().view->robotTurn(Direction::UP);
    bout.frames(80);
    EXPECT_TRUE(bout.canWalk());
}

TEST_P(InterruptedAttack, ByDeathLeavesNothingBehind) {
    bout.model().weaponPropArr.clear();
    strikeRobot(&bout.hero());
    // After 100 frames the robot can walk again, and the displays, armatures and clips must be
    // back at the numbers taken before the attack.
    bout.frames(100);
    EXPECT_TRUE(bout.canWalk());
    EXPECT_TRUE(bout.burningCells().empty());
    EXPECT_EQ(bout.displayCount(), displays);
    EXPECT_EQ(worldClock().size(), armatures);
    EXPECT_EQ(matchJuggler().size(), clips);
}

TEST(Weapon, LightningStrikesGoOnAfterTheWeaponIsGone) {
    Bout bout;
    bout.give("S_LighteningProp");
    bout.fire();
    bout.give("S_HammerProp");
    bout.place(1, bout.burningCells().at(0));
    // The cells are marked as soon as the shot is fired, and the strike comes 40 frames later, so
    // 41 frames are just enough.
    bout.frames(41);
    EXPECT_TRUE(bout.isDead(1));
}

TEST(Weapon, ASoccerGloveThatIsCutOffWhileFetchingAWeaponLeavesOneWeaponAndOneBadge) {
    Bout bout({.mode = "soccer"});
    bout.place(0, {1, 1});
    const int displays = bout.displayCount();
    bout.drop("S_FlamerProp", {1, 2});
    bout.fire();
    // Eight frames in, the glove is still on its way with the flamer. The flamer must not arrive
    // later and push out the hammer given here.
    bout.frames(8);
    bout.give("S_HammerProp");
    bout.frames(20);
    EXPECT_EQ(itemClassOf(*bout.hero().weaponObj())->name, "S_HammerProp");
    EXPECT_EQ(bout.displayCount(), displays + 1);
    EXPECT_TRUE(bout.canWalk());
}

}  // namespace

}  // namespace fuselo
