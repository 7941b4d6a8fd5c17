/*
 * Applies a hit to what the map holds on one cell: box, bombs, pick-up or robots. Each function
 * looks up its own target and does nothing when there is none.
 */
#include "engine/bombs/CellDamage.h"

#include "engine/bombs/S_Bomb.h"
#include "engine/commands/S_TryToKillCommand.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/items/S_AbstractItem.h"
#include "engine/maps/S_Box.h"
#include "engine/maps/S_Map.h"

namespace fuselo {

bool breakBox(S_Map& map, Cell cell, S_AbstractRobot* attacker) {
    S_Box* box = map.getBox(cell);
    if (!box || !box->isExist) {
        return false;
    }
    box->deleteBox();
    map.deleBox(cell);
    if (attacker) {
        attacker->bombBoxScore();
    }
    return true;
}

void hitBox(S_Map& map, Cell cell, Direction direction, S_AbstractRobot* attacker) {
    // For a fixed box breakBox answers false and the box is still there to show sparks; a broken
    // one is not touched again.
    if (S_Box* box = map.getBox(cell); box && !breakBox(map, cell, attacker)) {
        box->hitBox(direction);
    }
}

void setOffBombs(S_Map& map, Cell cell) {
    for (S_Bomb* bomb : S_Bomb::allOn(map, cell)) {
        bomb->forceBlast();
    }
}

void smashProp(S_Map& map, Cell cell) {
    if (S_AbstractItem* prop = map.getProp(cell)) {
        prop->deleProp();
    }
}

void setOffBombsOrSmashProp(S_Map& map, Cell cell) {
    // Any registered bomb shields the pick-up, even one that is no S_Bomb and is therefore not set
    // off.
    if (map.getBomb(cell).empty()) {
        smashProp(map, cell);
    } else {
        setOffBombs(map, cell);
    }
}

void strikeOthers(S_Map& map, Cell cell, S_AbstractRobot* attacker) {
    for (S_AbstractRobot* robot : map.getRobot(cell)) {
        if (robot != attacker) {
            strikeRobot(robot, attacker);
        }
    }
}

}  // namespace fuselo
