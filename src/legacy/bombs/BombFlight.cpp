/*
 * Moves a bomb that has been kicked or pushed. `aim` picks the flight step and signed speed, and
 * `startFly` puts `kickedFly` on the step list. Each frame that step moves the bomb through
 * `hitMove`, lets a jump table turn it, and looks for a hit. A hit ends the flight: the bomb comes
 * to rest, or blasts in soccer mode.
 */
#include <algorithm>

#include "foundation/data/GameMode.h"
#include "foundation/utils/Tool.h"
#include "legacy/bombs/Bomb.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/maps/Map.h"
#include "legacy/maps/platform/JumpTable.h"

namespace fuselo::legacy {

namespace {

constexpr double JUMP_TABLE_SPEED = 10;

struct Flight {
    Direction direction;
    Bomb::FlightStep step;
    /// The frame of the look after a jump table has turned the bomb this way.
    int turnedFrame;
};

constexpr Flight FLIGHTS[] = {{Direction::LEFT, &Bomb::leftAfoul, 1},
                              {Direction::RIGHT, &Bomb::rightAfoul, 2},
                              {Direction::UP, &Bomb::upAfoul, 3},
                              {Direction::DOWN, &Bomb::downAfoul, 4}};

/// Anything but the four directions flies down.
const Flight& flightOf(Direction direction) {
    // The search leaves out the last entry, so a miss yields the iterator to that very entry. DOWN
    // must therefore stay last in `FLIGHTS`.
    return *std::ranges::find(FLIGHTS, std::end(FLIGHTS) - 1, direction, &Flight::direction);
}

}  // namespace

void Bomb::leftAfoul(double speed) {
    hitMove.leftAfoul(speed);
}

void Bomb::rightAfoul(double speed) {
    hitMove.rightAfoul(speed);
}

void Bomb::upAfoul(double speed) {
    hitMove.upAfoul(speed);
}

void Bomb::downAfoul(double speed) {
    hitMove.downAfoul(speed);
}

void Bomb::aim(Direction direction, double speed) {
    const Flight& flight = flightOf(direction);
    const Cell step = getStep(flight.direction);
    shootFuncDeputize = flight.step;
    // Only the direction gives the sign: a step of {-1, 0} with speed 10 or -10 gives -10. An
    // already signed `shootSpeed` can thus be passed in again.
    shootSpeed = (step.x + step.y) * std::abs(speed);
    flightAimed(flight.direction);
}

Direction Bomb::flightDirection() const {
    const auto* flight = std::ranges::find(FLIGHTS, shootFuncDeputize, &Flight::step);
    return flight == std::end(FLIGHTS) ? Direction::NONE : flight->direction;
}

void Bomb::kick(Direction direction, double speed) {
    // Must come before `push`, which adds the flight step to this same list.
    engineArr.clear();
    push(direction, speed);
}

void Bomb::push(Direction direction, double speed) {
    if (isBlast_) {
        return;
    }
    aim(direction, speed);
    leaveGrid();
    startFly();
}

void Bomb::startFly() {
    if (!isBlast_) {
        // A hit left over from an earlier flight would end this one in its first frame.
        hitMove.hasHit = false;
        Tool::safeAdd(engineArr, {this, &Bomb::kickedFly});
    }
}

void Bomb::shootFunc() {
    resetDisplay();
    if (shootFuncDeputize) {
        (this->*shootFuncDeputize)(shootSpeed);
    }
}

void Bomb::kickedFly() {
    shootFunc();
    changeBombDirection();
    // Holds the fuse at its full length for as long as the bomb flies.
    time_ = 0;

    const bool isSoccer = game->gameMode == GameMode::SOCCER_MODE;
    if (!hitMove.hasHit && !(isSoccer && hitMove.hasHitRobot)) {
        return;
    }
    // Without a step `flightDirection` answers NONE and `shootFunc` no longer moves the bomb.
    shootFuncDeputize = nullptr;
    shootSpeed = 0;
    if (!isSoccer) {
        comeToRest();
        return;
    }
    if (!hitMove.hasHit) {
        resetMap();
    }
    blast();
}

void Bomb::comeToRest() {
    resetMap();
    resetEngine();
    updateBombPos();
}

void Bomb::changeBombDirection() {
    const AbstractRobot* owner = adderRobot();
    const auto* table = dynamic_cast<const JumpTable*>(map->getPlatForm(cell()));
    // A table turns only a bomb whose owner is a robot standing on another cell. The move of this
    // frame is already done, so the new direction counts from the next one.
    if (table && owner && owner->view->cell() != cell()) {
        hitself = true;
        aim(table->direction, JUMP_TABLE_SPEED);
        mc->gotoAndStop(flightOf(table->direction).turnedFrame);
    }
}

}  // namespace fuselo::legacy
