/*
 * Keeps the position of a grid object in its container, where it is shifted by a fixed excursion.
 * The setters add the shift and the getters take it off, so callers deal in map coordinates.
 */
#include "legacy/gameengine/AbstractObject.h"

#include "legacy/gameengine/Game.h"
#include "platform/display/Clip.h"

namespace fuselo::legacy {

AbstractObject::AbstractObject(Game* game)
    : game(game), map(game->map), container_(create<Container>()) {
    container_->setMouseEnabled(false);
    container_->setMouseChildren(false);
    // This is position 0, 0 on the map.
    container_->setPosition(GameConfig::EXCURSION_X, GameConfig::EXCURSION_Y);
}

double AbstractObject::xPos() const {
    return container_->x() - GameConfig::EXCURSION_X;
}

double AbstractObject::yPos() const {
    return container_->y() - GameConfig::EXCURSION_Y;
}

void AbstractObject::setXPos(double x) {
    container_->setX(x + GameConfig::EXCURSION_X);
}

void AbstractObject::setYPos(double y) {
    container_->setY(y + GameConfig::EXCURSION_Y);
}

void AbstractObject::setPosition(Point position) {
    // Goes through the virtual setters, so a subclass that overrides them also takes part here.
    setXPos(position.x);
    setYPos(position.y);
}

Rect AbstractObject::rect() const {
    return {xPos(), yPos(), static_cast<double>(itemWid), static_cast<double>(itemHei)};
}

void AbstractObject::dispose() {
    // The member is emptied first, so a second call passes over the clip.
    if (const auto clip = std::exchange(mc, nullptr)) {
        clip->stop();
        clip->removeFromParent();
    }
    container_->removeFromParent();
}

}  // namespace fuselo::legacy
