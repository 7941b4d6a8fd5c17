/*
 * Stands a box on a map cell, draws it on the floor layer and plays the effects of hitting and
 * breaking it. The constructor registers the box with the map, which blocks its path node. A break
 * runs in two stages: deleteBox swaps the picture for debris, and the end of that clip calls
 * breakEnded, which may drop a prop, opens the node and disposes the box. Boxes without a picture
 * show no sparks and do not break.
 */
#include "engine/maps/S_Box.h"

#include <utility>

#include "engine/gameEngine/Effects.h"
#include "engine/items/ItemClass.h"
#include "engine/maps/S_Map.h"
#include "engine/maps/S_MapManager.h"
#include "engine/match/MatchScreens.h"
#include "engine/match/S_GameController.h"
#include "foundation/tool/ReelProxy.h"
#include "foundation/tool/S_GameArtAssetManager.h"
#include "foundation/tool/SpriteProxy.h"
#include "platform/core/Chance.h"

namespace fuselo {

namespace {

constexpr Point PICTURE_OFFSET{0, 15};

/// A box is sorted as if it stood this much higher: just behind a robot on its row, whose weapon it
/// would otherwise hide.
constexpr double DEPTH_LIFT = 6;

constexpr Point DEBRIS_OFFSET{-15, -15};
constexpr double EFFECT_SCALE = 1.5;

// Undoes the depth lift. With a cell corner at y 100 the picture's position is 109 and its pivot
// -6, so it is drawn from 115, which is what this returns.
Point originOf(const DisplayObject& picture) {
    return picture.position() - Point{0, picture.pivotY()};
}

Point sparkOffset(Direction direction) {
    switch (direction) {
        case Direction::UP:
            return {12, -1};
        case Direction::LEFT:
            return {15, -10};
        case Direction::RIGHT:
            return {0, -10};
        default:
            return {10, -20};
    }
}

/// The clip stands in a container of its own, whose place decides its depth.
void showEffect(S_GameController& game, const Ref<ReelProxy>& clip, Point place, Point offset,
                const Listener& onEnd) {
    const auto holder = create<SpriteProxy>();
    holder->setPosition(place);
    holder->addChild(clip);
    game.view->floorContainer()->addChild(holder);
    clip->setPosition(offset);
    clip->setScale(EFFECT_SCALE);
    clip->setLoop(false);
    clip->addEventListener(Event::COMPLETE, onEnd);
    matchJuggler().add(clip);
}

void removeEffect(Ref<ReelProxy>& slot) {
    // The slot is emptied first, so a repeated call does nothing.
    if (const auto clip = std::exchange(slot, nullptr)) {
        matchJuggler().remove(clip);
        clip->dispose();
        if (Container* holder = clip->parent()) {
            holder->removeFromParent();
        }
    }
}

// A name without an item class counts as no ride.
bool isRide(const std::string& className) {
    const PickUpClass* itemClass = findItemClass(className);
    return itemClass && itemClass->package == PickUpClass::Package::Rides;
}

}  // namespace

S_Box::S_Box(S_GameController* game, Cell cell, bool breakable, Ref<DisplayObject> picture)
    : S_AbstractObject(game), picture_(std::move(picture)) {
    isExist = breakable;
    xN_ = cell.x;
    yN_ = cell.y;
    map->addBox(this, cell);
    if (picture_) {
        picture_->setPivotY(-DEPTH_LIFT);
        picture_->setPosition(cornerOf(cell) + PICTURE_OFFSET - Point{0, DEPTH_LIFT});
        game->view->floorContainer()->addChild(picture_);
    }
}

void S_Box::placeUnseen(S_GameController* game, Cell cell) {
    // S_Box::dispose leaves the map's pointer alone; the new box's constructor overwrites it
    // through addBox.
    if (S_Box* standing = game->map->getBox(cell)) {
        standing->dispose();
    }
    game->make<S_Box>(game, cell, false);
}

double S_Box::xPos() const {
    return cornerOf(gridCell()).x;
}

double S_Box::yPos() const {
    return cornerOf(gridCell()).y;
}

bool S_Box::isShown() const {
    return picture_ && picture_->parent();
}

void S_Box::hitBox(Direction direction) {
    if (!picture_) {
        return;
    }
    // A new hit replaces sparks that are still playing, so a box has one spark clip at most.
    removeSparks();
    // Sparks on the near side stand a pixel lower, which sorts them in front of the box.
    const Point place = originOf(*picture_) + Point{0, direction == Direction::UP ? 1.0 : 0.0};
    sparks_ = S_GameArtAssetManager::getBulletExploreDisplay();
    showEffect(*game, sparks_, place, sparkOffset(direction) * EFFECT_SCALE,
               {this, &S_Box::removeSparks});
}

void S_Box::removeSparks() {
    removeEffect(sparks_);
}

void S_Box::deleteBox() {
    // Once the picture is off the stage a second call ends here, so a box hit twice while breaking
    // yields one debris clip and one chance of a prop.
    if (!isShown()) {
        return;
    }
    debris_ = S_GameArtAssetManager::getBrickExploreDisplay();
    showEffect(*game, debris_, originOf(*picture_), DEBRIS_OFFSET, {this, &S_Box::breakEnded});
    picture_->removeFromParent();
}

void S_Box::breakEnded() {
    const Cell cell = gridCell();
    // No prop appears under a robot that has stepped onto the cell during the break.
    if (map->getRobot(cell).empty()) {
        createProp();
    }
    map->blockNode(cell, false);
    dispose();
}

void S_Box::createProp() {
    S_MapManager& drops = *game->mapManager;
    // Nothing drops when the stage is full, the pool is empty or the roll fails. With a propProb
    // of 0.3, a roll of 0.2 drops a prop and 0.3 does not.
    if (game->currentItemsNum >= S_GameController::TOTAL_ITEM_ON_STAGE || drops.propArr.empty() ||
        randomReal() >= drops.propProb) {
        return;
    }
    const std::string className = pickAtRandom(drops.propArr);
    if (isRide(className)) {
        // When the ride allowance is used up, the first ride drawn clears all rides from the pool
        // and this break drops nothing. Later draws pick from what is left.
        if (drops.vehicleNum <= 0) {
            std::erase_if(drops.propArr, isRide);
            return;
        }
        --drops.vehicleNum;
    }
    makeItem(game, className, gridCell());
}

void S_Box::dispose() {
    removeEffect(sparks_);
    removeEffect(debris_);
    if (const auto picture = std::exchange(picture_, nullptr)) {
        picture->removeFromParent();
    }
}

}  // namespace fuselo
