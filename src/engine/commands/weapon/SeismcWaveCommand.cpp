/*
 * Shows one flame of the wave and, if `hits_` is set, strikes the cell beneath it.
 */
#include "engine/commands/weapon/SeismcWaveCommand.h"

#include "engine/bombs/CellDamage.h"
#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "platform/core/Chance.h"
#include "platform/core/Strings.h"

namespace fuselo {

namespace {

constexpr double FLAME_JITTER = 10;

}  // namespace

void SeismcWaveCommand::execute() {
    // Shifts the flame by up to 5 points on either axis.
    const Point jitter = Point{randomReal() - 0.5, randomReal() - 0.5} * FLAME_JITTER;
    showEffect(*wielder_->game, concat("terminalFire", nameOf(direction_)), point_ + jitter, 1);
    if (hits_) {
        S_Map& map = *wielder_->map();
        // Taken from the point without its jitter, so the scatter cannot move the hit to a
        // neighbouring cell.
        const Cell cell = cellAt(point_);
        hitBox(map, cell, direction_, wielder_);
        setOffBombsOrSmashProp(map, cell);
        strikeOthers(map, cell, wielder_);
    }
}

}  // namespace fuselo
