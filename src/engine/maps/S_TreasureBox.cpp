/*
 * Dresses a breakable box as a chest with a separate star effect, and picks what it leaves behind.
 * The constructor raises the map manager's count of standing chests and deleteBox() lowers it
 * again. Both armatures run on the world clock, so deleteBox() and dispose() each have to take
 * them off it.
 */
#include "engine/maps/S_TreasureBox.h"

#include "engine/bombs/S_DropBombs.h"
#include "engine/gameEngine/Effects.h"
#include "engine/items/ItemClass.h"
#include "engine/maps/S_Map.h"
#include "engine/maps/S_MapManager.h"
#include "engine/maps/Scenery.h"
#include "engine/match/S_GameController.h"
#include "foundation/tool/SpriteProxy.h"
#include "platform/core/Chance.h"
#include "platform/skeleton/WorldClock.h"

namespace fuselo {

namespace {

constexpr Point CHEST_OFFSET{0, 8};
constexpr Point STARS_OFFSET{15, 24};
constexpr int FUSE_SECONDS = 3;

}  // namespace

S_TreasureBox::S_TreasureBox(S_GameController* game, Cell cell, double coinChance,
                             double bombChance, double superBombChance)
    : S_Box(game, cell, true),
      coinChance_(coinChance),
      bombChance_(bombChance),
      superBombChance_(superBombChance),
      chest_(makeScenery("box2")),
      stars_(makeScenery("effect_star", "play")) {
    picture_ = chest_->display();
    picture_->setPosition(cornerOf(cell) + CHEST_OFFSET);
    game->view->floorContainer()->addChild(picture_);
    stars_->display()->setPosition(cornerOf(cell) + STARS_OFFSET);
    game->view->addDisplay(stars_->display());
    ++game->mapManager->treasureBox;
    playSound("sound_boxAppear");
}

void S_TreasureBox::deleteBox() {
    // A chest that is no longer shown must not lower the count again, nor clear a cell that may
    // hold something else by then.
    if (!isShown()) {
        return;
    }
    --game->mapManager->treasureBox;
    map->deleBox(gridCell());
    S_Box::deleteBox();
    removeArmatures();
}

// One draw runs through the chances laid end to end: bomb, coin, super bomb. With 0.2, 0.5 and
// 0.1, a draw of 0.65 gives the coin item, 0.75 the super bomb, and 0.9 a prop from the match's
// bag. Chances that add up to 1 leave no room for the prop, and an empty bag turns its share into
// nothing.
void S_TreasureBox::createProp() {
    const double draw = randomReal();
    const Cell cell = gridCell();
    if (draw < bombChance_) {
        game->make<S_DropBombs>(game, nullptr, cell, 0, 0, FUSE_SECONDS);
    } else if (draw < bombChance_ + coinChance_) {
        makeItem(game, "S_TreasureProp", cell);
    } else if (draw < bombChance_ + coinChance_ + superBombChance_) {
        game->make<S_SuperDropBomb>(game, nullptr, cell, 0, 0, FUSE_SECONDS);
    } else if (!game->mapPropArr.empty()) {
        makeItem(game, pickAtRandom(game->mapPropArr), cell);
    }
}

void S_TreasureBox::removeArmatures() {
    removeScenery(chest_);
    removeScenery(stars_);
}

void S_TreasureBox::dispose() {
    removeArmatures();
    S_Box::dispose();
}

}  // namespace fuselo
