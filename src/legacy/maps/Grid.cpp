/*
 * Keeps the record of one cell: plain pointers to what stands on it, the queries that weigh them
 * up, and the paint on its floor. Adding or forgetting something here changes no path node, and
 * forgetting does not dispose. Only `dispose` ends the objects themselves, and it leaves bombs and
 * robots alone.
 */
#include "legacy/maps/Grid.h"

#include <utility>

#include "foundation/utils/Tool.h"
#include "legacy/bombs/Bomb.h"
#include "legacy/gameengine/AbstractPlayer.h"
#include "legacy/gameengine/Game.h"
#include "legacy/items/AbstractItem.h"
#include "legacy/maps/Box.h"
#include "legacy/maps/platform/AbstractPlatForm.h"
#include "legacy/maps/platform/Tractor.h"
#include "platform/display/Shape.h"

namespace fuselo::legacy {

namespace {

constexpr double PAINT_OPACITY = 0.8;

template <class T>
void disposeAndForget(T*& object) {
    if (object) {
        // The pointer is cleared before the dispose runs, so anything called from there finds the
        // place already free.
        std::exchange(object, nullptr)->dispose();
    }
}

}  // namespace

bool Grid::isBlock() const {
    // A tile blocks only if its own flag says so, whereas `isEmpty` counts any tile.
    return box || !bombArr.empty() || tramcar || (platForm && platForm->isBlock);
}

AbstractObject* Grid::item() const {
    if (box) {
        return box;
    }
    if (!bombArr.empty()) {
        return bombArr.front();
    }
    if (tramcar) {
        return tramcar;
    }
    return platForm;
}

void Grid::setRobot(AbstractRobot* robot) {
    Tool::safeAdd(robots_, robot);
}

void Grid::deleRobot(AbstractRobot* robot) {
    Tool::safeRemove(robots_, robot);
}

void Grid::addBomb(Bomb* bomb) {
    Tool::safeAdd(bombArr, bomb);
}

void Grid::delBomb(Bomb* bomb) {
    Tool::safeRemove(bombArr, bomb);
}

void Grid::deleItem() {
    box = nullptr;
    bombArr.clear();
}

void Grid::paint(AbstractPlayer* player) {
    if (!game_ || !player || player == curPaintedPlayer) {
        return;
    }
    if (!paintShape_) {
        paintShape_ = create<Shape>();
        paintShape_->setPosition(x, y);
        game_->bgContainer->addChild(paintShape_);
    }
    // The old colour is wiped first, since paint of 0.8 opacity would let it show through.
    paintShape_->clear();
    paintShape_->fillRect({0, 0, GameConfig::GRID_SIZE, GameConfig::GRID_SIZE},
                          player->paintColor(), PAINT_OPACITY);
    curPaintedPlayer = player;
}

void Grid::clearPaint() {
    if (paintShape_) {
        std::exchange(paintShape_, nullptr)->removeFromParent();
        curPaintedPlayer = nullptr;
    }
}

void Grid::dispose() {
    disposeAndForget(box);
    disposeAndForget(platForm);
    disposeAndForget(prop);
    disposeAndForget(tramcar);
}

}  // namespace fuselo::legacy
