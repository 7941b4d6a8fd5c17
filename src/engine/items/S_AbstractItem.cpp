/*
 * Carries a pick-up through its life on the map: it claims a cell, shows an icon there, and is
 * then taken, smashed or thrown. The isExist flag is false in flight, which blocks taking and
 * smashing while the map still holds the item in its cell. Removal goes through leaveMap, which
 * drops both the icon and the map entry.
 */
#include "engine/items/S_AbstractItem.h"

#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/S_AbstractPlayer.h"
#include "engine/gameEngine/S_FuseloArmatureFactory.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/maps/S_Map.h"
#include "engine/match/MatchScreens.h"
#include "engine/match/S_GameController.h"
#include "foundation/tool/S_GameArtAssetManager.h"
#include "foundation/tool/SpriteProxy.h"
#include "platform/skeleton/WorldClock.h"

namespace fuselo {

namespace {

constexpr Point ICON_OFFSET{0, 20};

/// In pixels a second, each second.
constexpr double GRAVITY = 800;

}  // namespace

S_AbstractItem::S_AbstractItem(S_GameController* game, Cell cell) : S_AbstractMoveObject(game) {
    xN_ = cell.x;
    yN_ = cell.y;
}

// The number must be set before setProp, which picks the icon frame from it: 3 plays "item3". The
// virtual setNum is also why this cannot run in the constructor.
void S_AbstractItem::init() {
    occupyCell();
    setNum();
    isExist = true;
    setProp();
}

void S_AbstractItem::occupyCell() {
    S_AbstractItem* present = map->getProp(cell());
    if (present == this) {
        return;
    }
    // The earlier item goes first, so that it clears its own entry before this one is added.
    if (present) {
        present->dispose();
    }
    map->addProp(cell(), this);
}

void S_AbstractItem::setProp() {
    icon_ = S_FuseloArmatureFactory::Instance().createArmature("fuseloProp");
    worldClock().add(icon_);
    icon_->play("play");
    icon_->childArmature("prop")->play("item" + std::to_string(propNum_));
    placeIcon();
}

void S_AbstractItem::placeIcon() {
    icon_->display()->setPosition(cornerOf(cell()) + ICON_OFFSET);
    game->view->floorContainer()->addArmature(icon_);
}

Ref<DisplayObject> S_AbstractItem::display() const {
    return icon_ ? icon_->display() : nullptr;
}

void S_AbstractItem::changeStage(S_AbstractRobot* robot) {
    robot->player->itemPoint += GameConfig::PROP_POINT;
    playSound("sound_getItem");
}

void S_AbstractItem::eatProp() {
    if (isExist) {
        // This must precede the reset to (-1, -1), because leaveMap finds the map entry through
        // cell().
        leaveMap();
        xN_ = -1;
        yN_ = -1;
    }
}

void S_AbstractItem::offerTo(S_AbstractRobot* robot) {
    if (canEated(robot) && !robot->isDisposed()) {
        changeStage(robot);
        eatProp();
    }
}

void S_AbstractItem::deleProp() {
    if (!isExist || !icon_) {
        return;
    }
    const auto debris = S_GameArtAssetManager::getBrickExploreDisplay();
    debris->setPosition(cornerOf(cell()));
    game->view->floorContainer()->addChild(debris);
    playOnce(debris);
    dispose();
}

void S_AbstractItem::throwFrom(Point start, double seconds) {
    throwFrom(start, cornerOf(cell() + Cell{0, 1}), seconds);
}

void S_AbstractItem::throwFrom(Point start, Point landing, double seconds) {
    removeFromMap();
    game->view->addDisplay(display());
    display()->setPosition(start);

    // The start speed makes the arc end on the landing point. With a level throw of 1 second, y
    // starts at 0 - 800 / 2 = -400, and gravity adds 400 pixels over that second, so the net drop
    // is 0. The time must be above zero, as it is a divisor.
    const Point way = landing - start;
    Tween(display(), seconds)
        .physics(Accessor::x(), way.x / seconds)
        .physics(Accessor::y(), way.y / seconds - GRAVITY * seconds / 2, GRAVITY)
        .start();
    matchJuggler().delayCall({this, &S_AbstractItem::reAddToMap}, seconds);
}

void S_AbstractItem::reAddToMap() {
    if (isExist) {
        return;
    }
    if (icon_) {
        isExist = true;
        // A flight that is still running would go on moving the icon after placeIcon has put it on
        // the cell.
        tweens().killTweensOf(icon_->display().get());
        placeIcon();
        occupyCell();
    } else if (S_AbstractItem* successor = map->getProp(cell())) {
        successor->deleProp();
    }
}

void S_AbstractItem::leaveMap() {
    // Clearing icon_ first makes a repeated call harmless for the icon.
    if (const auto icon = std::exchange(icon_, nullptr)) {
        worldClock().remove(icon);
        icon->display()->removeFromParent();
        icon->dispose();
    }
    // Another item may hold the cell by now, and its entry must stay.
    if (map->getProp(cell()) == this) {
        map->deleProp(cell());
    }
}

void S_AbstractItem::dispose() {
    leaveMap();
}

}  // namespace fuselo
