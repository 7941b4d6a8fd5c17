/*
 * Checks what pick-ups do for a robot and what becomes of them when they are destroyed or their
 * taker is hit. Most tests hand an item straight to the hero, while those about the map lay it on
 * a cell and let frames pass. Many results depend on exact frames, since rides, shields and
 * invincibility change the robot's state for a limited time and a hit counts only between those
 * times. Several tests end with a walk, to show that the robot has been given back its control.
 */
#include <gmock/gmock.h>

#include "legacy/commands/robot/TryToKillCommand.h"
#include "legacy/gameengine/gameMode/PacManMode.h"
#include "legacy/items/TestRange.h"
#include "legacy/maps/platform/AbstractPlatForm.h"

namespace fuselo::legacy {
namespace {

using enum Direction;

using LegacyPickUp = TestRange;

// Deals one lethal hit without needing a weapon or a fire.
void hit(AbstractRobot* robot) {
    TryToKillCommand(robot).execute();
}

TEST_F(LegacyPickUp, OnlyWhatTheModeListsIsTaken) {
    begin();
    lay("CarInSpeedMode", {5, 5});
    frames(2);
    EXPECT_FALSE(hero->model->isRiding());

    const AbstractItem* refused = map().getProp({5, 5});
    // A cell holds one pick-up. Laying the next takes the refused one off the stage.
    lay("PowProp", {5, 5});
    EXPECT_EQ(refused->container()->parent(), nullptr);
    frames(2);
    EXPECT_EQ(hero->bombPow(), 2);
    EXPECT_EQ(hero->player->itemPoint(), 100);
    EXPECT_EQ(map().getProp({5, 5}), nullptr);
}

// A destroyed pick-up frees its cell at once, though its picture stays for some frames. By the
// time it is disposed of, another may lie there, so it may clear the cell only while it is still
// the one registered.
TEST_F(LegacyPickUp, LeavesItsCellWhenDestroyedOrDisposedButSparesASuccessor) {
    begin();
    AbstractItem* burnt = lay("PowProp", {8, 8});
    burnt->deleProp();
    EXPECT_EQ(map().getProp({8, 8}), nullptr);
    EXPECT_NE(burnt->container()->parent(), nullptr);

    AbstractItem* next = lay("NumProp", {8, 8});
    frames(30);
    EXPECT_EQ(burnt->container()->parent(), nullptr);
    burnt->dispose();
    EXPECT_EQ(map().getProp({8, 8}), next);
    next->dispose();
    EXPECT_EQ(map().getProp({8, 8}), nullptr);
}

// Twelve rounds of four pick-ups bring 48 times 100 points, so those beyond a cap still score.
// Lives have no cap within this range.
TEST_F(LegacyPickUp, PowerUpsStopAtTheirCaps) {
    begin();
    const int lives = hero->player->life();
    for (int i = 0; i < 12; ++i) {
        for (const char* name : {"NumProp", "PowProp", "SpeedProp", "LifeProp"}) {
            give(hero, name);
        }
    }
    EXPECT_EQ(hero->allowBomb(), 9);
    EXPECT_EQ(hero->bombPow(), 5);
    EXPECT_NEAR(hero->model->velocity, 2.15, 0.051);
    EXPECT_EQ(hero->player->life(), lives + 12);
    EXPECT_EQ(hero->player->itemPoint(), 4800);
}

// Three flamers and a mine are taken, but two flamers come back, next to the two power-ups. The
// robot itself returns with its basic weapon.
TEST_F(LegacyPickUp, ADeathGivesBackPowerUpsAndTwoWeaponsButNoMine) {
    begin("kill");
    for (const char* name :
         {"PowProp", "NumProp", "FlamerProp", "FlamerProp", "FlamerProp", "LandmineProp"}) {
        give(hero, name);
    }
    hit(hero);
    ASSERT_TRUE(runUntil([&] { return !isDead(hero); }, 200));
    EXPECT_THAT(lyingPickUps(),
                testing::UnorderedElementsAre("PowProp", "NumProp", "FlamerProp", "FlamerProp"));
    EXPECT_EQ(hero->model->weapon, "sinker");
}

TEST_F(LegacyPickUp, ALethalHitTakesTheRideThenTheShieldThenTheLife) {
    begin();
    const double walking = hero->model->velocity;
    give(hero, "ShieldProp");
    give(hero, "CarProp");
    EXPECT_DOUBLE_EQ(hero->model->velocity, walking * 1.3);

    hit(hero);
    // During the wreck the hero takes no steps, even with the key held.
    walk(RIGHT, 30);
    EXPECT_EQ(hero->model->state, RobotState::VEHICLE_DESTROY);
    EXPECT_EQ(hero->view->position(), cornerOf({5, 5}));
    // A rebuilt figure must not take the end of the wreck with it.
    hero->view->resetRobotMc();
    frames(12);
    EXPECT_EQ(hero->model->state, RobotState::INVINCIBLE);
    EXPECT_FALSE(hero->model->isRiding());
    EXPECT_EQ(hero->model->velocity, walking);
    // This hit falls into the immunity after the wreck and must cost nothing. The shield is still
    // there when the immunity has run out.
    hit(hero);
    frames(82);
    EXPECT_NE(hero->model->shieldObj, nullptr);

    hit(hero);
    EXPECT_EQ(hero->model->shieldObj, nullptr);
    // The lost shield grants immunity for 81 frames. In the next one the tint is gone and a hit is
    // deadly again.
    frames(81);
    EXPECT_EQ(hero->model->state, RobotState::INVINCIBLE);
    frames(1);
    EXPECT_FALSE(hero->view->container()->colorTransform().tints());
    hit(hero);
    EXPECT_TRUE(isDead(hero));
}

TEST_F(LegacyPickUp, OnEasyAComputerRobotGetsNoShield) {
    begin("arcade", "easy");
    give(computer(), "ShieldProp");
    EXPECT_EQ(computer()->model->shieldObj, nullptr);
}

TEST_F(LegacyPickUp, CoinsCountForTheTakerInBlockHit) {
    begin("blockHit");
    const int points = hero->player->itemPoint();
    give(hero, "CoinProp");
    // A coin that is merely destroyed counts for nobody here, and neither coin brings item points.
    lay("CoinProp", {8, 8})->deleProp();
    EXPECT_EQ(hero->player->coinsNum(), 1);
    EXPECT_EQ(hero->player->itemPoint(), points);
}

TEST_F(LegacyPickUp, InPacManADestroyedCoinCountsToo) {
    begin("pacMan");
    // The cast throws if the level has been given another mode.
    const auto& mode = dynamic_cast<PacManMode&>(*game->modeController);
    const int eaten = mode.eatNum();
    // The taken coin and the destroyed one count one each, in contrast to Block Hit.
    give(hero, "CoinProp");
    lay("CoinProp", {8, 8})->deleProp();
    EXPECT_EQ(mode.eatNum(), eaten + 2);
}

// The rival shares the hero's cell from the start but dies only once the starting phase is over.
// The second pick-up falls into that phase.
TEST_F(LegacyPickUp, InvincibilityKillsByTouchOnceItGlows) {
    begin();
    give(hero, "InvincibilityProp");
    place(rival, {5, 5});
    frames(10);
    give(hero, "InvincibilityProp");
    frames(10);
    EXPECT_FALSE(isDead(rival));
    ASSERT_TRUE(runUntil([&] { return isDead(rival); }, 12));
    EXPECT_EQ(hero->player->killNum(), 1);

    frames(400);
    // Two pick-ups must still make a single glow, which ends in the same frame as the immunity.
    ASSERT_EQ(hero->view->mc->filters().size(), 1);
    // The rainbow glows in from the lower right and leaves the upper left.
    const auto* glow = std::get_if<InnerGlowFilter>(&hero->view->mc->filters().front());
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->distance, -20);
    EXPECT_EQ(glow->angle, 60);
    EXPECT_EQ(glow->blur, 18);
    EXPECT_EQ(hero->model->state, RobotState::INVINCIBLE);
    frames(1);
    EXPECT_TRUE(hero->view->mc->filters().empty());
    EXPECT_EQ(hero->model->state, RobotState::NORMAL);
}

// One spell lasts somewhat over 400 frames. At frame 700 the hero is immune thanks to the second
// pick-up, and at 730 the spell is over, so the rest of the first was not added on.
TEST_F(LegacyPickUp, ASecondInvincibilityStartsTheSpellAnew) {
    begin();
    give(hero, "InvincibilityProp");
    frames(300);
    give(hero, "InvincibilityProp");
    frames(400);
    EXPECT_EQ(hero->model->state, RobotState::INVINCIBLE);
    frames(30);
    EXPECT_EQ(hero->model->state, RobotState::NORMAL);
}

TEST_F(LegacyPickUp, TheFrogHopsOverOneObstacleButNotTwo) {
    begin();
    give(hero, "HorseProp");
    for (const Direction direction : FOUR_DIRECTIONS) {
        place(hero, {5, 5});
        // The boxes stay for the rest of the test.
        addBox(Cell{5, 5} + getStep(direction), false);
        walk(direction, 3);
        frames(40);
        EXPECT_LT((hero->view->position() - cornerOf(Cell{5, 5} + getStep(direction) * 2)).length(),
                  1)
            << nameOf(direction);
    }
    place(hero, {5, 5});
    // Together with the box left at {6,5} from the loop this makes two obstacles in a row.
    addBox({7, 5}, true);
    walk(RIGHT, 20);
    EXPECT_EQ(hero->view->position(), cornerOf({5, 5}));
}

// The landing is seen in the frame after the hop has reached the cell beyond.
TEST_F(LegacyPickUp, TheFrogLandsOneFrameAfterItArrives) {
    begin();
    give(hero, "HorseProp");
    addBox({6, 5}, false);
    walk(RIGHT, 3);
    ASSERT_TRUE(runUntil([&] { return hero->view->xPos() == cornerOf({7, 5}).x; }, 40));
    EXPECT_NE(hero->view->mc->currentFrame(), 1);
    frames(1);
    EXPECT_EQ(hero->view->mc->currentFrame(), 1);
    EXPECT_EQ(hero->view->position(), cornerOf({7, 5}));
}

// The new ride replaces the frog at the moment of landing. The hop must still finish and hand the
// controls back, or the car would be stuck at {7,5}.
TEST_F(LegacyPickUp, AFrogThatLandsOnAnotherRideCanDriveOn) {
    begin();
    give(hero, "HorseProp");
    addBox({6, 5}, false);
    lay("CarProp", {7, 5});
    walk(RIGHT, 3);
    frames(40);
    ASSERT_EQ(hero->model->vehicle, "_Car");
    walk(RIGHT, 20);
    EXPECT_GT(hero->view->xN(), 7);
}

TEST_F(LegacyPickUp, TheElephantSmashesBreakableBoxesAndPauses) {
    begin();
    give(hero, "DragonProp");
    addBox({4, 5}, false);
    addBox({6, 5}, true);
    walk(LEFT, 5);
    // The solid box withstands the elephant.
    EXPECT_NE(map().getBox({4, 5}), nullptr);
    walk(RIGHT, 15);
    EXPECT_EQ(map().getBox({6, 5}), nullptr);
    // Smashing the box costs the step: the hero is held on its cell and immune until the pause is
    // over.
    EXPECT_EQ(hero->view->position(), cornerOf({5, 5}));
    EXPECT_EQ(hero->model->state, RobotState::INVINCIBLE);
    frames(15);
    walk(DOWN, 15);
    EXPECT_EQ(hero->view->yN(), 6);
}

TEST_F(LegacyPickUp, EveryRideMovesItsRobotAndCanBeLost) {
    begin();
    const std::pair<const char*, const char*> rides[] = {{"MotoCycleProp", "_Skateboard"},
                                                         {"CarProp", "_Car"},
                                                         {"HorseProp", "_forg"},
                                                         {"DragonProp", "_Elephant"},
                                                         {"HorseInSpeedMode", "_Frog"},
                                                         {"MotoCycleInSpeedMode", "_Plane"},
                                                         {"HooverCraftInSpeedMode", "_Hoovercraft"},
                                                         {"CarInSpeedMode", "_Car"}};
    for (const auto& [name, vehicle] : rides) {
        SCOPED_TRACE(name);
        place(hero, {5, 5});
        give(hero, name);
        walk(RIGHT, 20);
        // The figure's symbol is named after the ride and the direction, so this shows that the
        // right figure was built and turned.
        EXPECT_THAT(hero->view->mc->symbolName(),
                    testing::EndsWith(std::string(vehicle) + "_Right"));
        EXPECT_GT(hero->view->xN(), 5);
        hit(hero);
        // The next ride may be given only after the immunity of this loss has ended.
        ASSERT_TRUE(runUntil([&] { return hero->model->state == RobotState::NORMAL; }, 130));
        EXPECT_FALSE(hero->model->isRiding());
    }
}

// The race rides take their speed from the side and the difficulty: a human's factor is 1.3 at
// every level, a computer's 1.1 on easy and 1.4 on hard. Two of them score as pick-ups.
TEST_F(LegacyPickUp, RaceRidesSetTheSpeedForGoodBySideAndDifficulty) {
    struct Race {
        const char* name;
        double topSpeed;
        int points;
    };
    const Race races[] = {{"HorseInSpeedMode", 1.4, 100},
                          {"MotoCycleInSpeedMode", 2.3, 0},
                          {"HooverCraftInSpeedMode", 1.5, 0},
                          {"CarInSpeedMode", 2.2, 100}};
    for (const auto& [difficulty, computerFactor] : {std::pair{"easy", 1.1}, {"hard", 1.4}}) {
        begin("arcade", difficulty);
        for (const Race& race : races) {
            SCOPED_TRACE(std::string(race.name) + " " + difficulty);
            for (const auto& [driver, factor] :
                 {std::pair{hero, 1.3}, {computer(), computerFactor}}) {
                const int points = driver->player->itemPoint();
                give(driver, race.name);
                // The horse, for example, gives a human 1.4 times 1.3, or 1.82, and a computer
                // 1.54 on easy and 1.96 on hard.
                EXPECT_DOUBLE_EQ(driver->model->velocity, race.topSpeed * factor);
                EXPECT_DOUBLE_EQ(driver->model->robotVelocity, race.topSpeed * factor);
                EXPECT_EQ(driver->player->itemPoint(), points + race.points);
            }
            const double start = hero->view->xPos();
            walk(RIGHT, 10);
            // One step of tolerance, as the first or last frame of the walk may not move the hero.
            EXPECT_NEAR(hero->view->xPos() - start, 10 * hero->speed(), hero->speed());
            hit(hero);
            ASSERT_TRUE(runUntil([&] { return !hero->model->isRiding(); }, 130));
            // Unlike the ordinary car, a race ride leaves its speed behind when it is lost.
            EXPECT_DOUBLE_EQ(hero->model->velocity, race.topSpeed * 1.3);
            place(hero, {5, 5}, RIGHT);
            // The next race needs a hit that counts.
            outlastImmunity();
        }
    }
}

// Off its lane, a hop without a run-up would never reach the row of its aim.
TEST_F(LegacyPickUp, AFrogThatIsPushedAgainstAnObstacleDoesNotHop) {
    struct Case {
        std::string_view obstacle;
        double offLane;
    };
    for (const auto& [obstacle, offLane] : {Case{"box", 0}, Case{"hole", 10}}) {
        SCOPED_TRACE(obstacle);
        begin();
        give(hero, "HorseProp");
        if (obstacle == "box") {
            addBox({6, 5}, false);
        } else {
            make<BlackHole>(Cell{6, 5}, 1);
        }
        const Point start = cornerOf({5, 5}) + Point{0, offLane};
        // Ten units off the lane is not a cell's corner, so the position is set directly and the
        // robot is then told of it.
        hero->view->setPosition(start);
        hero->updateRobotPosition();
        // Pushes the hero to the right without a walk, and so without a run-up.
        hero->controller->rightAfoul(8);
        frames(30);
        EXPECT_EQ(hero->view->position(), start);

        // A hop begun by mistake would still hold the controls here.
        walk(DOWN, 20);
        EXPECT_GT(hero->view->yN(), 5);
    }
}

// The robot dies before the first spell glows. If that start were remembered after the revival,
// the second pick-up could not bring up its own glow.
TEST_F(LegacyPickUp, ARevivalForgetsAnInvincibilityThatWasOnlyStarting) {
    begin();
    give(hero, "InvincibilityProp");
    hero->player->robotDead();
    hero->player->robotRelive();
    give(hero, "InvincibilityProp");
    frames(40);
    EXPECT_EQ(hero->view->mc->filters().size(), 1);
}

}  // namespace
}  // namespace fuselo::legacy
