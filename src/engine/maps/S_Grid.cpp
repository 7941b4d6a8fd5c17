/*
 * Answers what stands on one cell and keeps its lists of robots and bombs. The cell only stores
 * pointers; adding or removing here does not touch the path nodes. On dispose it also ends the
 * objects it points to, except robots and the rebound.
 */
#include "engine/maps/S_Grid.h"

#include <utility>

#include "engine/bombs/S_AbstractBomb.h"
#include "engine/items/S_AbstractItem.h"
#include "engine/maps/S_Box.h"
#include "engine/maps/platform/S_AbstractPlatform.h"
#include "foundation/utils/Tool.h"

namespace fuselo {

namespace {

/// The slot stays filled meanwhile, for an object that takes itself off the map.
template <class T>
void disposeAndForget(T*& slot) {
    if (slot) {
        slot->dispose();
        slot = nullptr;
    }
}

}  // namespace

// Not the opposite of isEmptyWithoutIgnore: a tile that does not block still fills the cell, while
// a tram car blocks one that counts as empty.
bool S_Grid::isBlock() const {
    return box || !bombArr.empty() || tramcar || (platform && platform->isBlock);
}

S_AbstractObject* S_Grid::item() const {
    if (box) {
        return box;
    }
    if (!bombArr.empty()) {
        return bombArr.front();
    }
    return tramcar ? tramcar : platform;
}

void S_Grid::setRobot(S_AbstractRobot* robot) {
    Tool::safeAdd(robots_, robot);
}

void S_Grid::deleRobot(S_AbstractRobot* robot) {
    Tool::safeRemove(robots_, robot);
}

void S_Grid::addBomb(S_AbstractBomb* bomb) {
    Tool::safeAdd(bombArr, bomb);
}

void S_Grid::delBomb(S_AbstractBomb* bomb) {
    Tool::safeRemove(bombArr, bomb);
}

void S_Grid::dispose() {
    disposeAndForget(box);
    disposeAndForget(platform);
    disposeAndForget(tramcar);
    disposeAndForget(prop);
    disposeAndForget(ignorePlatform);
    // The loop runs over a moved-out list, so a bomb that calls delBomb while being disposed
    // cannot disturb it.
    for (S_AbstractBomb* bomb : std::exchange(bombArr, {})) {
        bomb->dispose();
    }
}

}  // namespace fuselo
