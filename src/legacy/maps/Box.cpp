/*
 * Draws one box, registers it on the map and plays two timed effects, a flash when it is hit and
 * an explosion when it breaks. Both run as handlers on the game engine, which check their frames
 * on each call and take themselves off when done. The map finds the box under the cell in
 * `registered_`, so a change of position must be followed by `updateBoxPos`, and by `resetDisplay`
 * to change the row layer. The container stays while `mc` inside it is swapped for the explosion.
 */
#include "legacy/maps/Box.h"

#include <algorithm>
#include <utility>

#include "foundation/devkit/Attach.h"
#include "foundation/utils/Tool.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/GameEngine.h"
#include "legacy/maps/Catalogue.h"
#include "legacy/maps/Map.h"
#include "legacy/maps/MapMaster.h"

namespace fuselo::legacy {

namespace {

constexpr double BREAKABLE_SCALE = 0.9;
constexpr double FLASH_SCALE = 0.8;
constexpr int FLASH_FRAMES = 8;

struct FlashLook {
    Direction direction;
    int frame;
    bool isBehind;
};

constexpr std::array<FlashLook, 4> FLASH_LOOKS{{{Direction::RIGHT, 1, false},
                                                {Direction::LEFT, 2, false},
                                                {Direction::DOWN, 3, true},
                                                {Direction::UP, 4, true}}};

}  // namespace

Box::Box(Game* game, int frame, Cell cell, bool breakable)
    : AbstractObject(game), frame_(frame), registered_(cell), hitMove_(this) {
    isExist = breakable;
}

void Box::init() {
    map->addItem(this, registered_);
    const Ref<Clip> design = makeCellArt(CATALOGUE);
    design->gotoAndStop(frame_);
    mc = create<Clip>();
    mc->addChild(design);
    if (isExist) {
        mc->setScale(BREAKABLE_SCALE);
        // Centres the shrunken art: a clip 28 units wide leaves 4 of the 32, so it starts at 2.
        mc->setPosition((ART_CELL_SIZE - mc->width()) / 2, (ART_CELL_SIZE - mc->height()) / 2);
    }
    container_->addChild(mc);
    resetDisplay();
}

void Box::hitBox(Direction direction) {
    if (!mc) {
        return;
    }
    // A blow during a flash starts it over: the old clip goes and the count returns to 0.
    removeFlash();
    const auto look = std::ranges::find(FLASH_LOOKS, direction, &FlashLook::direction);
    if (look != FLASH_LOOKS.end()) {
        flash_ = Attach::getReel("bulltExp");
        flash_->setScale(FLASH_SCALE);
        flash_->gotoAndStop(look->frame);
        container_->addChildAt(flash_, look->isBehind ? 0 : container_->numChildren());
    }
    game->gameEngine->addBrickExplosionHandler({this, &Box::countFlash});
}

void Box::countFlash() {
    // The old value is compared, so the first eight calls see 0 to 7 and the ninth, which sees 8,
    // ends the flash.
    if (flashFrames_++ == FLASH_FRAMES) {
        removeFlash();
        game->gameEngine->removeBrickExplosionHandler({this, &Box::countFlash});
    }
}

void Box::removeFlash() {
    flashFrames_ = 0;
    if (const Ref<Clip> flash = std::exchange(flash_, nullptr)) {
        flash->removeFromParent();
        if (const auto sparks = flash->childAs<Clip>(0)) {
            sparks->stop();
        }
    }
}

void Box::deleteBox() {
    if (!mc) {
        return;
    }
    mc->removeFromParent();
    mc = Tool::CreateBoxExpMovie();
    container_->addChild(mc);
    game->gameEngine->addBrickExplosionHandler({this, &Box::watchBreak});
}

void Box::watchBreak() {
    if (mc->currentFrame() < mc->totalFrames() - 1) {
        return;
    }
    // A robot already in the cell prevents the drop, but the node opens either way.
    if (map->getRobot(cell()).empty()) {
        game->mapMaster->dropProp(cell());
    }
    map->blockNode(cell(), false);
    dispose();
}

void Box::updateBoxPos() {
    if (cell() != registered_) {
        map->addBox(this, cell());
        // The exchange hands over the old cell and stores the new one in the same step.
        map->deleBox(std::exchange(registered_, cell()));
    }
}

void Box::resetDisplay() {
    if (mc) {
        mainContainer = game->getLayer(yN(), RowLayer::Boxes);
        mainContainer->addChild(container_);
    }
}

void Box::setVisible(bool visible) {
    if (mc && visible) {
        container_->addChild(mc);
    } else if (mc) {
        mc->removeFromParent();
    }
}

void Box::dispose() {
    removeFlash();
    // Either effect may still be running, and its handler would otherwise call a disposed box.
    if (game->gameEngine) {
        game->gameEngine->removeBrickExplosionHandler({this, &Box::countFlash});
        game->gameEngine->removeBrickExplosionHandler({this, &Box::watchBreak});
    }
    hitMove_.dispose();
    AbstractObject::dispose();
}

}  // namespace fuselo::legacy
