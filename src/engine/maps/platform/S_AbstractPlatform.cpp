/*
 * Records a tile's cell, then on init() puts it on the grid before the subclass builds its
 * display.
 */
#include "engine/maps/platform/S_AbstractPlatform.h"

#include "engine/maps/S_Map.h"

namespace fuselo {

S_AbstractPlatform::S_AbstractPlatform(S_GameController* game, Cell cell) : S_AbstractObject(game) {
    xN_ = cell.x;
    yN_ = cell.y;
}

void S_AbstractPlatform::init() {
    addMap();
    setDisplay();
}

void S_AbstractPlatform::addMap() {
    map->addPlatForm(this, gridCell());
}

}  // namespace fuselo
