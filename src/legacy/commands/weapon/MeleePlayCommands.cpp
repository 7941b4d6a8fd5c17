/*
 * Lands the blows of the melee weapons. Each command waits for hasSwung and then reckons its cells
 * from the place and facing of the robot at that moment. The hammer works on one cell, while the
 * two punches try the nearer cell and go on to the next only if the first attempt answers false.
 */
#include "legacy/commands/weapon/MeleePlayCommands.h"

#include "legacy/bombs/Bomb.h"
#include "legacy/bombs/Hits.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/items/weapons/AbstractWeapon.h"
#include "legacy/maps/Box.h"
#include "legacy/maps/Map.h"

namespace fuselo::legacy {

namespace {

constexpr double PUSHED_BOMB_SPEED = 14;

}  // namespace

void HammerPlayCommand::execute() {
    if (!hasSwung()) {
        return;
    }
    const Cell own = cellAhead(0);
    const Cell target = cellAhead(1);
    if (Box* box = map().getBox(target)) {
        if (!breakBox(map(), target, robot_)) {
            box->hitBox(facing());
        }
    } else if (!setOffBombs(map(), target)) {
        if (AbstractItem* prop = map().getProp(target)) {
            prop->deleProp();
        } else {
            flipSwitch(map(), target);
        }
    }
    // Robots are struck whatever became of the box, bomb or pick-up, and those that share the
    // holder's own cell are struck too.
    strikeOthersOn(own, robot_);
    strikeOthersOn(target, robot_);
    weapon_->finishPress();
}

void BoxingPlayCommand::execute() {
    if (!hasSwung()) {
        return;
    }
    // Reckoned before the first blow, so that both cells are counted from the same place and
    // facing.
    const Cell second = cellAhead(2);
    if (!tryToDestory(cellAhead(1))) {
        tryToDestory(second);
    }
    // A blast that the punch set off may have destroyed the pick-up, or the puncher.
    if (eatItem_ && map().getProp(eatItem_->cell()) == eatItem_ && !isRobotDead()) {
        // This path does not call finishPress, so walking, the play clip and the use are settled
        // one by one.
        weapon_->robotMoveStart();
        eatItem_->changeStage(robot_);
        eatItem_->eatProp();
        weapon_->endPlay();
        weapon_->countWeapon();
    } else {
        weapon_->finishPress();
    }
}

bool BoxingPlayCommand::tryToDestory(Cell cell) {
    strikeOthersOn(cellAhead(0), robot_);
    strikeOthersOn(cell, robot_);
    if (map().getGrid(cell).fixedBox == 1) {
        return true;
    }
    if (map().getBox(cell)) {
        return breakBox(map(), cell, robot_);
    }
    if (setOffBombs(map(), cell)) {
        return true;
    }
    if (AbstractItem* prop = map().getProp(cell)) {
        // The answer false lets the punch go on. With pick-ups on both cells the second replaces
        // the first here; with a box on the second cell the first one stays chosen.
        eatItem_ = prop;
        return false;
    }
    return flipSwitch(map(), cell);
}

void PushBoxingPlayCommand::execute() {
    if (!hasSwung()) {
        return;
    }
    if (!tryToHit(cellAhead(1))) {
        tryToHit(cellAhead(2));
    }
    weapon_->finishPress();
}

bool PushBoxingPlayCommand::tryToHit(Cell cell) {
    if (!isA<Bomb>(map().getItem(cell))) {
        return false;
    }
    const Direction direction = facing();
    bool launched = false;
    // The loop walks a copy, so a push that changes the map's own list cannot upset it.
    for (Bomb* bomb : std::vector(map().getBomb(cell))) {
        if (bomb->checkKickable(direction)) {
            bomb->push(direction, PUSHED_BOMB_SPEED);
            launched = true;
        }
    }
    // Bombs that cannot be kicked that way leave this false, and the next cell gets its turn.
    return launched;
}

}  // namespace fuselo::legacy
