/*
 * Converts between map pixels and the container's coordinates, which differ by a fixed offset, and
 * derives the object's cell from its position. The game must have its map before an object is
 * constructed, since the pointer is taken once.
 */
#include "engine/gameEngine/S_AbstractObject.h"

#include "engine/gameEngine/GridGeometry.h"
#include "engine/match/S_GameController.h"
#include "foundation/GameConfig.h"
#include "foundation/tool/SpriteProxy.h"

namespace fuselo {

S_AbstractObject::S_AbstractObject(S_GameController* game)
    : game(game),
      map(game->map),
      itemW(GameConfig::GRID_SIZE),
      itemH(GameConfig::GRID_SIZE),
      container_(create<SpriteProxy>()) {}

double S_AbstractObject::xPos() const {
    return container_->x() - GameConfig::EXCURSION_X;
}

double S_AbstractObject::yPos() const {
    return container_->y() - GameConfig::EXCURSION_Y;
}

void S_AbstractObject::setXPos(double x) {
    container_->setX(x + GameConfig::EXCURSION_X);
}

void S_AbstractObject::setYPos(double y) {
    container_->setY(y + GameConfig::EXCURSION_Y);
}

// Uses the virtual setters, so a subclass that stores its position elsewhere overrides only those.
void S_AbstractObject::setPosition(Point position) {
    setXPos(position.x);
    setYPos(position.y);
}

int S_AbstractObject::xN() const {
    // The centre decides: with cells of 40 pixels, an object at 25 has its centre at 45 and is in
    // column 1.
    return gridIndex(xPos() + itemW / 2.0);
}

int S_AbstractObject::yN() const {
    return gridIndex(yPos() + itemH / 2.0);
}

}  // namespace fuselo
