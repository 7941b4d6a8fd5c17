/*
 * Turns flying bombs at solid pieces by means of two lists: the further cells to cover, and the
 * neighbouring cells with a table from incoming to outgoing direction. A subclass fills them in
 * initCustom, addMap claims the covered cells, and runEngine redirects the bombs it finds in the
 * neighbouring cells.
 */
#include "legacy/maps/platform/Rebound.h"

#include "foundation/devkit/Attach.h"
#include "legacy/bombs/DropBombs.h"
#include "legacy/gameengine/Game.h"
#include "legacy/maps/Map.h"

namespace fuselo::legacy {

Rebound::Rebound(Game* game, Cell cell, int corner)
    : AbstractPlatForm(game, cell), locateDirect(corner) {
    isBlock = true;
}

void Rebound::init() {
    initCustom();
    // Cells outside the scene are dropped before the engine starts, so runEngine does not ask the
    // map about them.
    std::erase_if(sensitiveArea,
                  [](const SensitiveCell& beside) { return Map::isOutOfScene(beside.cell); });
    AbstractPlatForm::init();
    startEngine();
}

void Rebound::addMap() {
    for (const Cell covered : locationList) {
        map->addPlatForm(game->make<EmptyBlockedPlatForm>(game, covered), covered);
        map->getGrid(covered).rebound = this;
    }
    AbstractPlatForm::addMap();
    map->getGrid(cell_).rebound = this;
}

void Rebound::runEngine() {
    for (const auto& [cell, turns] : sensitiveArea) {
        // The loop walks a copy, so it stays valid if redirecting a bomb alters the map's own
        // list.
        for (Bomb* any : std::vector(map->getBomb(cell))) {
            auto* bomb = dynamic_cast<DropBombs*>(any);
            if (bomb && bomb->isFlying() && turns.contains(bomb->flyingDirection)) {
                // The new direction is no key in this cell's table, so a bomb still here on the
                // next run is not turned again.
                bomb->flyingDirection = turns.at(bomb->flyingDirection);
                bomb->changeFlyingState();
                bomb->tweenTo(cornerOf(cell));
                reboundAnm();
            }
        }
    }
}

void Rebound::dispose() {
    locationList.clear();
    sensitiveArea.clear();
    AbstractPlatForm::dispose();
}

void RightAngleRebound::initCustom() {
    // A code outside 1 to 4 leaves both lists empty: the piece then covers its own cell and turns
    // nothing.
    if (locateDirect < UP_RIGHT || locateDirect > UP_LEFT) {
        return;
    }
    const bool isUp = locateDirect == UP_RIGHT || locateDirect == UP_LEFT;
    const bool isRight = locateDirect == UP_RIGHT || locateDirect == DOWN_RIGHT;
    const Direction upright = isUp ? Direction::UP : Direction::DOWN;
    const Direction level = isRight ? Direction::RIGHT : Direction::LEFT;

    // A bomb that flies at one arm leaves along it.
    locationList = {cell_ + getStep(upright), cell_ + getStep(level)};
    // With code 1 at (5, 5) the arms are (5, 4) and (6, 5) and the watched cell is (6, 4), where
    // LEFT becomes UP and DOWN becomes RIGHT.
    sensitiveArea.push_back({cell_ + getStep(upright) + getStep(level),
                             {{getOpposite(level), upright}, {getOpposite(upright), level}}});
}

void RightAngleRebound::setMc() {
    showClip(Attach::getReel("Art_rightAngleRebound"));
    mc->gotoAndStop(locateDirect);
}

void RectRebound::initCustom() {
    for (const Direction side :
         {Direction::LEFT, Direction::RIGHT, Direction::UP, Direction::DOWN}) {
        sensitiveArea.push_back({cell_ + getStep(side), {{getOpposite(side), side}}});
    }
}

void RectRebound::reboundAnm() {
    mc->play();
}

void RectRebound::setMc() {
    showClip(Attach::getReel("Art_rectRebound"));
    mc->stop();
}

}  // namespace fuselo::legacy
