/*
 * Plays four rounds of random input and random events, then checks that the game can still come to
 * rest. In each round keys, pick-ups, boxes, falling bombs and pauses are mixed for 400 steps.
 * Afterwards the keys are released, the running effects get time to end, and the hero must still
 * be able to walk.
 */
#include <gmock/gmock.h>

#include "legacy/bombs/DropBombs.h"
#include "legacy/items/TestRange.h"
#include "platform/core/Chance.h"
#include "platform/input/Input.h"

namespace fuselo::legacy {
namespace {

const std::vector<std::string_view> PICK_UPS{
    "PowProp",      "ShieldProp",   "BombShoesProp", "InvincibilityProp",  "CarProp",
    "HorseProp",    "DragonProp",   "HammerProp",    "BoxingProp",         "PushBoxingProp",
    "FlamerProp",   "WaterGunProp", "ShotGunProp",   "TripleShootGunProp", "LaserGunProp",
    "LandmineProp", "GrenadeProp",  "LauncherProp"};

// The keys of both players, so that the two robots act at the same time.
const std::vector<int> KEYS{'W',     'A',       'S',       'D',        Key::SPACE,
                            Key::UP, Key::LEFT, Key::DOWN, Key::RIGHT, Key::ENTER};

class LegacyFreeForAll : public TestRange {
protected:
    // Out of 40 draws, four give a pick-up, one each a box, a falling bomb and a pause, 19 press a
    // key and 14 release one. A draw from the first six whose condition fails presses a key
    // instead.
    void doSomething() {
        AbstractRobot* actor = robot(randomIndex(2));
        // Up to two cells away in either direction, so that things happen where the robots are.
        const Cell near = actor->view->cell() + Cell{randomIndex(5) - 2, randomIndex(5) - 2};
        const bool isFree = map().isEmpty(near) && map().getRobot(near).empty();
        const int choice = randomIndex(40);
        if (choice < 4 && !isDead(actor)) {
            give(actor, pickAtRandom(PICK_UPS));
        } else if (choice == 4 && isFree) {
            addBox(near, true);
        } else if (choice == 5 && isFree) {
            make<DropBombs>(nullptr, near, randomReal(), randomReal());
        } else if (choice == 6) {
            game->gamePause();
            frames(randomIndex(20));
            game->gameResume();
        } else if (choice < 26) {
            theInput().keyDown(pickAtRandom(KEYS));
        } else {
            theInput().keyUp(pickAtRandom(KEYS));
        }
    }
};

TEST_F(LegacyFreeForAll, NoMixOfPickUpsLeavesARobotStuckOrAFireBurning) {
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        begin("greenZone");
        // Neither points nor deaths may end the level before the round is over.
        game->levelWinNum = 1000;
        hero->player->setLife(1000);
        rival->player->setLife(1000);
        place(rival, {7, 5});
        for (int step = 0; step < 400; ++step) {
            doSomething();
            frames(2);
        }
        for (const int key : KEYS) {
            theInput().keyUp(key);
        }
        // Long enough for fuses, fires and spells of invincibility to run out.
        frames(450);
        ASSERT_FALSE(game->gameOver);
        EXPECT_THAT(burningCells(), testing::IsEmpty());
        for (const Cell cell : bombCells()) {
            // Walks over a copy, because disappear() takes the bomb out of the cell's own list.
            for (Bomb* bomb : std::vector(map().getBomb(cell))) {
                EXPECT_FALSE(bomb->isBlast());
                bomb->disappear();
            }
        }
        clearArena();
        ASSERT_FALSE(isDead(hero));
        place(hero, {5, 5});
        walk(Direction::DOWN, 15);
        EXPECT_GT(hero->view->yN(), 5);
    }
}

}  // namespace
}  // namespace fuselo::legacy
