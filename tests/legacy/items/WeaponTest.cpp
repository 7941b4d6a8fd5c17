/*
 * Fires the weapons in the small arena of TestRange and checks whom they hit, what they break, how
 * uses are counted and what remains after an interruption. A typical test places robots and
 * obstacles in a line from the hero at {5, 5}, hands over a weapon, presses the key and lets
 * frames pass before it looks at the map and the robots. Many checks depend on timing, so the
 * frame counts are part of the setup. Wherever a shot takes an uncertain time, runUntil waits for
 * its effect within a limit.
 */
#include <gmock/gmock.h>

#include "legacy/bombs/DropBombs.h"
#include "legacy/bombs/Laser.h"
#include "legacy/commands/robot/TryToKillCommand.h"
#include "legacy/items/TestRange.h"
#include "legacy/items/weapons/Guns.h"
#include "legacy/items/weapons/ThrownWeapons.h"
#include "legacy/maps/platform/AbstractPlatForm.h"
#include "legacy/maps/platform/Rebound.h"
#include "legacy/maps/platform/WaterSlide.h"
#include "platform/display/TextField.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"

namespace fuselo::legacy {
namespace {

using enum Direction;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

using LegacyWeapon = TestRange;

// Reads the text shown beside the weapon. The robot must hold a weapon, since nothing here checks
// for null.
std::string counterOf(const AbstractRobot* robot) {
    return robot->view->weaponObj()->weaponTimesMc()->field("timesNum")->text();
}

// A picture is looked at both as a clip and as a container, so a stopped parent still counts as
// playing when something deep inside it plays.
bool playsAnything(const DisplayObject& picture) {
    const auto* clip = dynamic_cast<const Clip*>(&picture);
    const auto* parent = dynamic_cast<const Container*>(&picture);
    return (clip && clip->isPlaying()) ||
           (parent && std::ranges::any_of(parent->children(),
                                          [](const auto& child) { return playsAnything(*child); }));
}

// Distances are in cells from the shooter along the direction it faces.
struct Reach {
    const char* weapon;
    int kills;
    /// A distance at which a robot is safe; 0 for a weapon without one.
    int misses;
};

class LegacyWeaponReach : public TestRange, public testing::WithParamInterface<Reach> {};

// Each direction takes two shots with one weapon: the first must miss and the second must kill.
// For the hammer facing right from {8, 7}, the rival stands on {10, 7} for the miss and on {9, 7}
// for the kill.
TEST_P(LegacyWeaponReach, KillsInEveryDirectionAndIsSpentAfterTwoUses) {
    constexpr Cell MIDDLE{8, 7};
    begin("kill");
    for (const Direction direction : FOUR_DIRECTIONS) {
        SCOPED_TRACE(nameOf(direction));
        place(hero, MIDDLE, direction);
        give(hero, GetParam().weapon);

        // A weapon without a safe distance gets its rival out of the line altogether, on {1, 1}.
        place(rival,
              GetParam().misses ? MIDDLE + getStep(direction) * GetParam().misses : Cell{1, 1});
        fire();
        // The use is counted at the press, before the blow or shot has run its course.
        EXPECT_EQ(counterOf(hero), "1");
        frames(110);
        EXPECT_EQ(hero->player->killNum(), 0);

        place(rival, MIDDLE + getStep(direction) * GetParam().kills);
        fire();
        EXPECT_TRUE(runUntil([&] { return isDead(rival); }, 60));
        // The rival has to be back in play before the next direction can use it as a target.
        ASSERT_TRUE(runUntil([&] { return rival->model->state == RobotState::NORMAL; }, 300));
        EXPECT_EQ(hero->player->killNum(), 1);
        EXPECT_EQ(hero->view->weaponObj(), hero->baseWeapon());
        // The kills are checked as 0 and then 1 in each direction, so the count starts afresh.
        hero->player->setKillNum(0);
    }
    // After the last shot the robot must be free again, and 15 frames take it one cell on.
    walk(RIGHT, 15);
    EXPECT_EQ(hero->view->xN(), MIDDLE.x + 1);
}

// The weapon's class name becomes the name of the case, so a failure tells at once which weapon it
// was.
INSTANTIATE_TEST_SUITE_P(, LegacyWeaponReach,
                         testing::Values(Reach{"HammerProp", 1, 2}, Reach{"BoxingProp", 2, 3},
                                         Reach{"FlamerProp", 3, 4}, Reach{"GrenadeProp", 3, 4},
                                         Reach{"LaserGunProp", 6, 0}, Reach{"ShotGunProp", 6, 0},
                                         Reach{"TripleShootGunProp", 6, 0},
                                         Reach{"LauncherProp", 4, 0}),
                         [](const auto& info) { return info.param.weapon; });

// For a shot to the right, the breakable box is on {9, 7}, the fixed one on {10, 7} and the rival
// on {11, 7}. The fixed box outlasts all guns of a direction, while the breakable one is put back
// for each gun.
TEST_F(LegacyWeapon, AFixedBoxShieldsFromEveryGunAndABreakableOneBreaks) {
    begin();
    for (const Direction direction : FOUR_DIRECTIONS) {
        const Cell step = getStep(direction);
        addBox(Cell{8, 7} + step * 2, false);
        for (const char* gun :
             {"FlamerProp", "WaterGunProp", "LaserGunProp", "ShotGunProp", "TripleShootGunProp"}) {
            SCOPED_TRACE(concat(gun, nameOf(direction)));
            place(hero, {8, 7}, direction);
            place(rival, Cell{8, 7} + step * 3);
            addBox(Cell{8, 7} + step, true);
            give(hero, gun);
            // Holding the key lets a steady jet go on after the breakable box is gone, so that the
            // fixed box has to stop it.
            fire(30);
            frames(40);
            EXPECT_EQ(map().getBox(Cell{8, 7} + step), nullptr);
            ASSERT_FALSE(isDead(rival));
            // Water pushes without killing, so being alive is not enough: the rival must not have
            // moved either.
            EXPECT_EQ(rival->view->position(), cornerOf(Cell{8, 7} + step * 3));
        }
    }
}

// The row holds, from {7, 5} on, a robot on a bomb, a tile, a robot, a free cell, a breakable box
// and a robot behind it. The beam has to reach the box on {11, 5} and spare the robot on {12, 5}.
TEST_F(LegacyWeapon, ALaserPassesEveryCellWithRobotsAndEndsAtTheFirstObstacleWithout) {
    begin();
    auto* gun = static_cast<LaserGunProp*>(give(hero, "LaserGunProp"));
    AbstractRobot* onBomb = rival;
    AbstractRobot* farther = robot(2);
    AbstractRobot* behindBox = robot(3);
    place(onBomb, {7, 5});
    make<Bomb>(nullptr, Cell{7, 5});
    // A tile lets the beam through, however solid it is.
    make<RectRebound>(Cell{8, 5}, 0);
    place(farther, {9, 5});
    addBox({11, 5}, true);
    place(behindBox, {12, 5});
    fire();
    ASSERT_TRUE(runUntil([&] { return gun->laser != nullptr; }, 60));
    frames(1);
    EXPECT_TRUE(isDead(onBomb));
    EXPECT_TRUE(isDead(farther));
    EXPECT_FALSE(isDead(behindBox));
    EXPECT_EQ(map().getBox({11, 5}), nullptr);
    // This cell lies beside the beam, so its fire shows that the bomb on {7, 5} went off too.
    EXPECT_TRUE(map().getFire({7, 4}));
    EXPECT_EQ(hero->player->killNum(), 2);

    // Start, the middle pieces of the six open cells, end.
    const Ref<Container>& beam = gun->laser->container();
    ASSERT_EQ(beam->numChildren(), 3);
    EXPECT_EQ(beam->childAs<Container>(1)->numChildren(), 6);

    // Frozen until the beam has gone, ten frames later.
    walk(DOWN, 8);
    EXPECT_EQ(hero->view->position(), cornerOf({5, 5}));
    frames(12);
    EXPECT_EQ(beam->parent(), nullptr);

    // A box right ahead takes the hit and shields what lies behind it.
    place(behindBox, {7, 5});
    addBox({6, 5}, true);
    fire();
    ASSERT_TRUE(runUntil([&] { return map().getBox({6, 5}) == nullptr; }, 60));
    EXPECT_FALSE(isDead(behindBox));
    // With the box next to the shooter no open cell is left, so the container of middle pieces is
    // missing and only start and end remain.
    EXPECT_EQ(gun->laser->container()->numChildren(), 2);
}

TEST_F(LegacyWeapon, APressFreezesTheRobotAndIgnoresFurtherPresses) {
    begin();
    give(hero, "TripleShootGunProp");
    fire();
    walk(DOWN, 20);
    // Calls the handler directly, so the second press reaches the robot in the middle of the
    // first. A counter of 1 then shows that it was not counted.
    hero->controller->bombHandler();
    frames(12);
    EXPECT_EQ(hero->view->position(), cornerOf({5, 5}));
    EXPECT_EQ(counterOf(hero), "1");
    ASSERT_EQ(hero->model->bombArr.size(), 3);
    const auto xOf = [&](int shot) {
        return dynamic_cast<Bomb&>(*hero->model->bombArr[shot]).xPos();
    };
    // Shot 0 left first and is farthest to the right. Neighbours are 15 * 5 = 75 apart, so the
    // three are evenly spaced.
    EXPECT_EQ(xOf(0) - xOf(1), 15 * 5);
    EXPECT_EQ(xOf(1) - xOf(2), 15 * 5);
    // The shots are listed in bombArr, yet they do not count as laid bombs.
    EXPECT_EQ(hero->bombNum(), 0);
}

TEST_F(LegacyWeapon, ANewWeaponEndsAnyPressAndLeavesNothingOfTheOld) {
    begin();
    const int bareChildren = hero->view->container()->numChildren();
    for (const char* name :
         {"HammerProp", "BoxingProp", "FlamerProp", "WaterGunProp", "LaserGunProp", "ShotGunProp",
          "TripleShootGunProp", "GrenadeProp", "LauncherProp"}) {
        // The four moments fall into different stages of a press, so the swap meets each weapon
        // early, midway and late.
        for (const int framesIn : {2, 12, 23, 35}) {
            SCOPED_TRACE(concat(name, " after ", std::to_string(framesIn)));
            place(hero, {5, 5}, RIGHT);
            give(hero, name);
            hero->controller->bombHandler();
            frames(framesIn);
            give(hero, "HammerProp");
            // A hammer accounts for two children. Any more would be a picture that the old weapon
            // left behind.
            EXPECT_EQ(hero->view->container()->numChildren(), bareChildren + 2);
            walk(DOWN, 15);
            EXPECT_EQ(hero->view->yN(), 6);
            // These frames give late callbacks of the old weapon time to fire. The new hammer must
            // still have both uses afterwards.
            frames(15);
            EXPECT_EQ(counterOf(hero), "2");
        }
    }
}

// The glove reaches two cells and sets off the bomb on {7, 5}, whose power of 2 carries the blast
// back to the striker on {5, 5}. The pick-up between them must not be credited to a dead robot.
TEST_F(LegacyWeapon, AStrikerKilledByItsOwnBlowStaysOutOfPlayAndTakesNothing) {
    begin();
    give(hero, "BoxingProp");
    Bomb* bomb = make<Bomb>(nullptr, Cell{7, 5});
    bomb->setBombPower(2);
    lay("LifeProp", {6, 5});
    const int points = hero->player->itemPoint();
    fire();
    ASSERT_TRUE(runUntil([&] { return isDead(hero); }, 20));
    EXPECT_EQ(hero->player->itemPoint(), points);
    // Neither key may bring the dead robot back: no movement is queued and the move handler stays
    // the idle one.
    walk(DOWN, 3);
    fire();
    EXPECT_TRUE(hero->model->movArr.empty());
    EXPECT_EQ(hero->moveFunc, Handler(hero->controller, &RobotController::nullFuc));
}

// The first press only measures how many frames a blow takes. The second is timed by that number,
// so the test does not depend on the length of the animation.
TEST_F(LegacyWeapon, AStrikerKilledByItsOwnBlowLeavesAPickUpThatOutlastsTheBlast) {
    begin();
    const auto* glove = static_cast<AbstractWeapon*>(give(hero, "BoxingProp"));
    // Frames from a press to its blow.
    fire();
    int swing = 0;
    do {
        frames(1);
        ++swing;
    } while (glove->weaponPlay && swing < 60);

    // The punch lands in the frame in which a pushed bomb crosses over the pick-up towards the
    // striker: the bomb is still listed on the cell that it leaves, and blasts over the pick-up.
    Bomb* bomb = make<Bomb>(nullptr, Cell{8, 5});
    // The long fuse leaves the punch as the cause of the blast.
    bomb->setBlastTime(1000);
    const AbstractItem* pickUp = lay("PowProp", {6, 5});
    fire();
    // The push starts four frames before the blow, which puts the bomb on its way across {6, 5}
    // when the punch lands.
    frames(swing - 4);
    bomb->push(LEFT, 14);
    frames(4);
    ASSERT_TRUE(bomb->isBlast());
    EXPECT_TRUE(isDead(hero));
    EXPECT_EQ(map().getProp({6, 5}), pickUp);
    // A bomb power still at 1 shows that the dead striker did not take the pick-up.
    EXPECT_EQ(hero->bombPow(), 1);
}

TEST_F(LegacyWeapon, TheHammerSmashesAPickUpWhereTheGloveGrabsIt) {
    begin();
    give(hero, "HammerProp");
    lay("PowProp", {6, 5});
    fire();
    frames(20);
    EXPECT_EQ(map().getProp({6, 5}), nullptr);
    // The pick-up is gone but the power has not risen, so it was destroyed and not collected.
    EXPECT_EQ(hero->bombPow(), 1);

    give(hero, "BoxingProp");
    lay("PowProp", {6, 5});
    addBox({7, 5}, true);
    fire();
    EXPECT_EQ(hero->view->weaponObj()->weaponPlay->symbolName(), "boxing_Right_Play_2");
    frames(40);
    // Here the power rises to 2, and the same punch also breaks the box behind the pick-up.
    EXPECT_EQ(hero->bombPow(), 2);
    EXPECT_EQ(map().getBox({7, 5}), nullptr);

    // The last punch brings back the farther of two, a weapon, which stays.
    lay("PowProp", {6, 5});
    lay("LaserGunProp", {7, 5});
    fire();
    frames(20);
    EXPECT_EQ(hero->model->weapon, "lasergun");
    // One punch brings back one item, so the nearer pick-up is still there.
    EXPECT_NE(map().getProp({6, 5}), nullptr);
}

TEST_F(LegacyWeapon, WaterPushesWhileTheKeyIsHeldUntilItRunsOut) {
    begin();
    give(hero, "WaterGunProp");
    place(rival, {7, 5});
    fire(120);
    EXPECT_EQ(counterOf(hero), "80");
    EXPECT_FALSE(isDead(rival));
    EXPECT_EQ(rival->view->cell(), (Cell{11, 5}));

    // The hole lies in the path of the jet, so the rival is pushed into it from {7, 5}, and the
    // kill goes to the hero. Holding for 81 frames also outlasts the 80 units left.
    place(rival, {7, 5});
    make<BlackHole>(Cell{9, 5}, 1);
    fire(81);
    EXPECT_EQ(hero->player->killNum(), 1);
    EXPECT_EQ(game->deadRobotPlayer, rival->player);
    EXPECT_EQ(hero->view->weaponObj(), nullptr);
    // With the gun empty and no base weapon in this mode, the same key lays an ordinary bomb.
    fire();
    EXPECT_EQ(hero->bombNum(), 1);
}

TEST_F(LegacyWeapon, ASpentJetPlaysNoClipOnceTheNextShotOrWeaponComes) {
    begin();
    const auto* gun = static_cast<AbstractWeapon*>(give(hero, "WaterGunProp"));
    // Takes hold of the jet's picture two frames into the press. The reference keeps that picture
    // within reach after the gun has moved on to another.
    const auto shoot = [&] {
        theInput().keyDown(Key::SPACE);
        frames(2);
        Ref<Clip> picture = gun->weaponPlay;
        frames(40);
        theInput().keyUp(Key::SPACE);
        frames(1);
        return picture;
    };
    const Ref<Clip> first = shoot();
    const Ref<Clip> second = shoot();
    ASSERT_TRUE(first && second);
    // The second shot has to silence the picture of the first; for the second picture, only the
    // change of weapon is left to do so.
    EXPECT_FALSE(playsAnything(*first));
    give(hero, "HammerProp");
    EXPECT_FALSE(playsAnything(*second));
}

// Hero and rival share {5, 5}, where the mine is laid. It stays quiet for 100 frames while its
// layer stands there, and kills the rival once the hero has gone.
TEST_F(LegacyWeapon, AMineArmsWhenItsLayerLeavesAndNeverTouchesTheAllowance) {
    begin();
    give(hero, "LandmineProp");
    place(rival, {5, 5});
    fire();
    frames(100);
    EXPECT_FALSE(isDead(rival));
    place(hero, {12, 12});
    frames(2);
    EXPECT_TRUE(isDead(rival));
    EXPECT_TRUE(map().getFire({7, 5}));
    EXPECT_EQ(hero->player->killNum(), 1);

    give(hero, "LandmineProp");
    fire();
    frames(1);
    place(hero, {2, 2});
    fire();
    // Sends the blast event straight to the second mine, so no robot has to step on it.
    map().getBomb({12, 12}).front()->dispatchEvent("_Blast");
    EXPECT_TRUE(map().getFire({12, 10}));
    // The bomb counted here comes from the press on {2, 2}. If the mine's blast gave back a bomb
    // that it never took, this would be 0.
    EXPECT_EQ(hero->bombNum(), 1);
}

TEST_F(LegacyWeapon, TheGrenadeNeedsAFreeCellTwoAhead) {
    begin();
    auto* grenade = static_cast<GrenadeProp*>(give(hero, "GrenadeProp"));
    // This box fills the target cell two ahead, so the aim is hidden and a press costs nothing.
    // The one on {5, 6} is only passed over later, on the way to {5, 7}.
    addBox({7, 5}, true);
    addBox({5, 6}, false);
    frames(1);
    fire();
    EXPECT_EQ(grenade->aimMc->parent(), nullptr);
    EXPECT_EQ(counterOf(hero), "2");

    place(hero, {5, 5}, DOWN);
    EXPECT_EQ(grenade->aimMc->position(), cornerOf({5, 7}) + (Point{183, 40}));
    fire();
    ASSERT_TRUE(runUntil([&] { return map().getFire({5, 7}); }, 30));
    frames(20);

    // A thrower that is carried to the edge meanwhile throws out of the arena, and makes no bomb.
    fire();
    // Two cells below row 13 is row 15, outside a grid whose last row is 14.
    place(hero, {5, 13}, DOWN);
    // Drops the sounds of the first grenade, so the check below hears only this throw.
    takeSounds();
    // Looks after every frame, since a short fire could be over by the end of the loop. The throw
    // still uses up the grenade.
    for (int frame = 0; frame < 30; ++frame) {
        frames(1);
        ASSERT_THAT(burningCells(), IsEmpty());
    }
    EXPECT_THAT(takeSounds(), Not(Contains("bomb")));
    EXPECT_EQ(hero->view->weaponObj(), nullptr);
    EXPECT_EQ(grenade->aimMc->parent(), nullptr);
}

TEST_F(LegacyWeapon, ShotsDestroyThePickUpsThatARocketPasses) {
    begin();
    lay("PowProp", {8, 5});
    give(hero, "LauncherProp");
    fire();
    ASSERT_TRUE(runUntil([&] { return map().getFire({15, 5}); }, 60));
    // The rocket has flown over {8, 5} to blast at {15, 5} and left the pick-up alone; the shotgun
    // then destroys it.
    EXPECT_NE(map().getProp({8, 5}), nullptr);
    EXPECT_TRUE(hero->view->weaponMc->visible());

    give(hero, "ShotGunProp");
    fire();
    frames(60);
    EXPECT_EQ(map().getProp({8, 5}), nullptr);
    EXPECT_THAT(hero->model->bombArr, IsEmpty());
}

TEST_F(LegacyWeapon, TheWaterModesGunNeverRunsOut) {
    begin("water");
    // A picked-up water gun is empty after 120 + 81 = 201 held frames in the arcade mode, so 250
    // would show a limit here.
    fire(250);
    EXPECT_EQ(hero->view->weaponObj(), hero->baseWeapon());
    EXPECT_EQ(hero->baseWeapon()->currentUseNum, 0);
    EXPECT_EQ(counterOf(hero), "");
}

TEST_F(LegacyWeapon, InPacManOnlyTheHuntersAreArmedAndTheySpareTheCoins) {
    begin("pacMan");
    fire();
    EXPECT_THAT(bombCells(), IsEmpty());

    // The coin lies between the hunter on {2, 5} and the hero on {5, 5}, so the shot that kills
    // has to pass over it.
    place(computer(), {2, 5}, RIGHT);
    const AbstractItem* coin = lay("CoinProp", {3, 5});
    computer()->controller->bombHandler();
    ASSERT_TRUE(runUntil([&] { return isDead(hero); }, 30));
    EXPECT_EQ(map().getProp({3, 5}), coin);
}

TEST_F(LegacyWeapon, InTheSpeedModeAStrikeNeitherStopsTheRobotNorIsLostToAPause) {
    begin("speed");
    give(hero, "HammerProp");
    fire();
    walk(RIGHT, 5);
    EXPECT_GT(hero->view->xPos(), cornerOf({5, 5}).x);
    // The pause falls into the strike. Only if the strike ends properly after the resume can the
    // second press bring the counter down to 0.
    game->gamePause();
    frames(30);
    game->gameResume();
    frames(20);
    fire();
    EXPECT_EQ(counterOf(hero), "0");
}

// Starts a shot, a car, a death and falling bombs, then ends the level while they are all under
// way. No tween may be left, and the last 60 frames let any stray callback show itself by failing.
TEST_F(LegacyWeapon, NothingOutlivesALevelThatEndsInMidShot) {
    begin();
    give(hero, "ShotGunProp");
    give(rival, "CarProp");
    fire();
    frames(10);
    TryToKillCommand(rival).execute();
    make<DropBombs>(nullptr, Cell{9, 9}, 1, 1);
    game->overInit();
    frames(2);
    EXPECT_EQ(tweens().activeCount(), 0);
    frames(60);
}

TEST_F(LegacyWeapon, ABlowOrAShotFlipsASwitchOnce) {
    begin();
    const auto* slide =
        make<WaterSlide>(Cell{12, 12}, std::vector{make<SlideSwitch>(Cell{6, 5})}, RIGHT, 62);
    for (const char* name : {"HammerProp", "BoxingProp", "ShotGunProp", "FlamerProp"}) {
        const Direction before = slide->direction();
        give(hero, name);
        fire();
        frames(60);
        // Two flips would restore the old direction, so the opposite one rules out a double hit as
        // well as a miss.
        EXPECT_EQ(slide->direction(), getOpposite(before)) << name;
    }
}

TEST_F(LegacyWeapon, AShooterKilledByTheBombItSetsOffStaysOutOfPlay) {
    for (const char* name : {"FlamerProp", "WaterGunProp", "ShotGunProp", "TripleShootGunProp"}) {
        SCOPED_TRACE(name);
        // The hero dies in each round, so each weapon gets a new match.
        begin();
        give(hero, name);
        make<Bomb>(nullptr, Cell{6, 5});
        theInput().keyDown(Key::SPACE);
        ASSERT_TRUE(runUntil([&] { return isDead(hero); }, 40));
        theInput().keyUp(Key::SPACE);
        frames(14);
        // Neither the release of the key nor the end of the shot may give the dead shooter its
        // movement back.
        walk(DOWN, 1);
        EXPECT_EQ(hero->moveFunc, Handler(hero->controller, &RobotController::nullFuc));
    }
}

TEST_F(LegacyWeapon, ARocketAndAJetReachEveryRobotOfACrowd) {
    for (const char* name : {"LauncherProp", "WaterGunProp"}) {
        SCOPED_TRACE(name);
        begin();
        // The jet does not kill by itself, so a hole right behind the crowd does it. All three
        // must go in for the count to reach 3.
        make<BlackHole>(Cell{8, 5}, 1);
        AbstractRobot* crowd[] = {rival, robot(2), robot(3)};
        for (AbstractRobot* victim : crowd) {
            place(victim, {7, 5});
        }
        give(hero, name);
        theInput().keyDown(Key::SPACE);
        ASSERT_TRUE(runUntil([&] { return isDead(rival); }, 60));
        theInput().keyUp(Key::SPACE);
        EXPECT_TRUE(std::ranges::all_of(crowd, isDead));
        EXPECT_EQ(hero->player->killNum(), 3);
    }
}

TEST_F(LegacyWeapon, OneThatHasLostItsRobotIgnoresTheKeyAndASecondDisposal) {
    begin();
    for (const char* name : {"HammerProp", "BoxingProp", "WaterGunProp", "LaserGunProp",
                             "GrenadeProp", "LauncherProp"}) {
        auto* weapon = static_cast<AbstractWeapon*>(give(hero, name));
        // Disposes of the weapon while the hero still has the key, so a press that reached it
        // would show in its use count or picture.
        weapon->dispose();
        fire(2);
        weapon->dispose();
        EXPECT_EQ(weapon->currentUseNum, 0) << name;
        EXPECT_EQ(weapon->weaponPlay, nullptr) << name;
    }
}

}  // namespace
}  // namespace fuselo::legacy
