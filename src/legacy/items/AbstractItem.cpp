/*
 * Keeps a pick-up registered on one cell of the map and shown on the screen until it is taken,
 * destroyed or displaced. `resetMap` writes the map's entry and `slot_` together, and `leaveCell`
 * clears the entry only while it still names this item. Taking removes the display at once.
 * Destroying frees the cell at once too, but keeps the container until an explosion clip has
 * played.
 */
#include "legacy/items/AbstractItem.h"

#include "foundation/data/StringConstData.h"
#include "foundation/devkit/Attach.h"
#include "foundation/utils/Tool.h"
#include "legacy/gameengine/AIRobot.h"
#include "legacy/gameengine/AbstractPlayer.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/GameEngine.h"
#include "legacy/gameengine/PersonRobot.h"
#include "legacy/gameengine/gameMode/IGameMode.h"
#include "legacy/items/ItemClass.h"
#include "legacy/maps/Map.h"
#include "legacy/utils/PixelClip.h"

namespace fuselo::legacy {

namespace {

constexpr double ICON_ENLARGEMENT = 36.0 / 30;

// The position grows with the scale, so that the pieces keep their arrangement: at a factor of
// 1.2, one at (10, 5) moves to (12, 6).
void enlarge(DisplayObject& part) {
    part.setScaleX(part.scaleX() * ICON_ENLARGEMENT);
    part.setScaleY(part.scaleY() * ICON_ENLARGEMENT);
    part.setPosition(part.position() * ICON_ENLARGEMENT);
}

/// Enlarges the pieces inside the icon's layers, where its own timeline does not set them back.
void enlargeIcon(const Container& icon) {
    for (const Ref<DisplayObject>& layer : icon.children()) {
        const auto* group = dynamic_cast<const Container*>(layer.get());
        if (!group) {
            enlarge(*layer);
            continue;
        }
        for (const Ref<DisplayObject>& piece : group->children()) {
            enlarge(*piece);
        }
    }
}

}  // namespace

AbstractItem::AbstractItem(Game* game, Cell cell) : AbstractMoveObject(game), slot_(cell) {}

void AbstractItem::init() {
    resetMap(slot_);
    setPosition(cornerOf(slot_));
    resetDisplay();
    // Must come before `setProp`, which picks the clip's frame by `propNum_`.
    setNum();
    isExist = true;
    setProp();
}

void AbstractItem::setProp() {
    mc = Attach::getReel("prop");
    mc->gotoAndStop(propNum_);
    // A frame whose first child is no container is shown as the clip itself. Otherwise `icon_`
    // does the drawing, and `mc` is not added to the container.
    const Ref<Container> icon = mc->childAs<Container>(0);
    if (!icon) {
        container_->addChild(mc);
        return;
    }
    enlargeIcon(*icon);
    const PixelLayout layout{
        .matrix = Matrix::translation(0, 6), .extraWidth = 10, .extraHeight = 20, .xOffset = 2};
    icon_ = game->make<PixelClip>(container_, icon, std::to_string(propNum_), layout);

    // The icon plays from its cached images; its timeline would only cost time.
    mc->removeChildren();
}

bool AbstractItem::canEated(const AbstractRobot* robot) const {
    // A robot of neither class belongs to no side that a mode knows, so it can take nothing.
    const bool isHuman = isRobotOf<PersonRobot>(robot);
    if (!isHuman && !isRobotOf<AIRobot>(robot)) {
        return false;
    }
    return game->modeController->hasContains(itemClassOf(*this),
                                             isHuman ? IGameMode::PLAYER_SIDE : IGameMode::AI_SIDE);
}

void AbstractItem::changeStage(AbstractRobot* robot) {
    if (AbstractPlayer* player = robot->player) {
        player->setItemPoint(player->itemPoint() + GameConfig::PROP_POINT);
    }
}

void AbstractItem::eatProp() {
    // The event goes out last, so that its listeners find the item already off the map and the
    // screen.
    leaveCell();
    deleDisplay();
    dispatchEvent(StringConstData::EAT);
}

void AbstractItem::deleProp() {
    // A disposed item has already left its cell and lost its icon, so a late call must not start
    // an explosion.
    if (isDisposed_) {
        return;
    }
    leaveCell();
    removeIcon();
    container_->removeChild(mc);
    // `mc` now holds the explosion, which `watchExplosion` follows. The cell is already free, so a
    // new item can lie there while the clip still plays.
    mc = Tool::CreateBoxExpMovie();
    container_->addChild(mc);
    game->gameEngine->addBrickExplosionHandler({this, &AbstractItem::watchExplosion});
    dispatchEvent(StringConstData::EAT);
}

void AbstractItem::watchExplosion() {
    // A clip of 10 frames is left alone up to frame 9 and cleared at frame 10. A null clip counts
    // as finished.
    if (mc && mc->currentFrame() < mc->totalFrames()) {
        return;
    }
    container_->removeChild(mc);
    mc = nullptr;
    deleDisplay();
    // The handler is known by its object and method, so this pair must match the one that
    // `deleProp` added.
    game->gameEngine->removeBrickExplosionHandler({this, &AbstractItem::watchExplosion});
}

void AbstractItem::deleDisplay() {
    removeIcon();
    container_->removeFromParent();
}

void AbstractItem::removeIcon() {
    if (icon_) {
        icon_->removeSelf();
        icon_ = nullptr;
    }
}

void AbstractItem::resetMap(Cell cell) {
    // Leaving first matters when the cell stays the same: the item would otherwise find itself as
    // the earlier one and remove its own display.
    leaveCell();
    if (AbstractItem* earlier = map->getProp(cell)) {
        // The displaced item sends no "eat", so it does not count as taken. Its `slot_` still
        // names this cell, which is why `leaveCell` checks the owner before it clears anything.
        earlier->deleDisplay();
    }
    map->addProp(cell, this);
    slot_ = cell;
}

void AbstractItem::leaveCell() {
    if (map->getProp(slot_) == this) {
        map->deleProp(slot_);
    }
}

void AbstractItem::updateItemPos() {
    if (cell() != slot_) {
        resetMap(cell());
    }
}

void AbstractItem::resetDisplay() {
    mainContainer = game->getDisArr(yN());
    addDisplay();
}

void AbstractItem::motionEnd() {
    resetMap(cell());
}

void AbstractItem::dispose() {
    isDisposed_ = true;
    leaveCell();
    removeIcon();
    AbstractMoveObject::dispose();
}

}  // namespace fuselo::legacy
