/*
 * Holds the effects that several kinds of hit share, as free functions without state of their own.
 * Each looks up what stands on a cell or takes the victim directly, applies the effect and credits
 * the scorer if there is one.
 */
#include "legacy/bombs/Hits.h"

#include "foundation/data/StringConstData.h"
#include "foundation/robot/RobotModel.h"
#include "legacy/bombs/Bomb.h"
#include "legacy/commands/robot/TryToKillCommand.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/maps/Box.h"
#include "legacy/maps/Map.h"
#include "legacy/maps/platform/WaterSlide.h"

namespace fuselo::legacy {

void strikeRobot(AbstractRobot* victim, AbstractRobot* scorer) {
    if (!victim->player) {
        return;
    }
    // Ride and shield are read before the command runs, so the score depends on the state in which
    // the hit found the victim. The command runs in either case.
    if (scorer && !victim->model->isRiding() && !victim->model->shieldObj) {
        scorer->bombRobotScore();
    }
    TryToKillCommand(victim).execute();
}

void strikeOthersOn(Cell cell, AbstractRobot* striker) {
    for (AbstractRobot* robot : striker->map()->getRobot(cell)) {
        if (robot != striker && robot->model->state == RobotState::NORMAL) {
            strikeRobot(robot, striker);
        }
    }
}

bool breakBox(Map& map, Cell cell, AbstractRobot* scorer) {
    Box* box = map.getBox(cell);
    // A box whose `isExist` is false cannot be broken: it stays, and the answer is false as for an
    // empty cell.
    if (!box || !box->isExist) {
        return false;
    }
    box->deleteBox();
    map.deleBox(cell);
    if (scorer) {
        scorer->bombPickScore();
    }
    return true;
}

bool setOffBombs(Map& map, Cell cell) {
    const bool hasBombs = !map.getBomb(cell).empty();
    // Loops over a copy, since a blast may change the cell's own list. `hasBombs` is read
    // beforehand for the same reason.
    for (Bomb* bomb : std::vector(map.getBomb(cell))) {
        bomb->dispatchEvent(StringConstData::BLAST);
    }
    return hasBombs;
}

bool flipSwitch(Map& map, Cell cell) {
    auto* slideSwitch = dynamic_cast<SlideSwitch*>(map.getPlatForm(cell));
    if (slideSwitch) {
        slideSwitch->changeDirection();
    }
    return slideSwitch != nullptr;
}

}  // namespace fuselo::legacy
