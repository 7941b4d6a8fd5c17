/*
 * Runs the book as a cycle driven by the engine handler: a closed wait, then an opening clip whose
 * frames trigger the signs, the drops and the clean-up. What will fall is settled when the signs
 * go up and kept in drops_ until the last frame, so that the signs and the later drops agree. The
 * grid's isSign flags and the sign clips live outside the book and have to be undone by
 * takeDownSigns.
 */
#include "legacy/maps/Spellbook.h"

#include "foundation/GameModel.h"
#include "foundation/data/GameMode.h"
#include "legacy/bombs/Bomb.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/GameEngine.h"
#include "legacy/items/AbstractItem.h"
#include "legacy/items/ItemClass.h"
#include "legacy/maps/Catalogue.h"
#include "legacy/maps/Map.h"
#include "legacy/maps/Scatter.h"
#include "platform/core/Chance.h"
#include "platform/tween/Tween.h"
#include "widgets/SoundManger.h"

namespace fuselo::legacy {

namespace {

constexpr DropRule::Table ITEM_PROBS_NORMAL{{{0.5, 0.5, 1}, {0.4, 0.6, 2}, {0.3, 0.7, 3}}};
constexpr int SIGN_FRAME = 2;
constexpr int DROP_FRAME = 32;
constexpr double FADE_SECONDS = 1;

const PickUpClass* bombClass() {
    return findItemClass("Bomb");
}

}  // namespace

void Spellbook::init() {
    const std::string& mode = GameModel::gameMode;
    const bool onlyPickUps = mode == GameMode::PAC_MAN_MODE || mode == GameMode::KILL_MODE ||
                             mode == GameMode::GREEN_ZONE;
    rule_ = DropRule::forDifficulty(ITEM_PROBS_NORMAL);
    if (onlyPickUps) {
        // Keeps only the difficulty's bomb power; the rule's other members go back to their
        // defaults.
        rule_ = {.bombPower = rule_.bombPower};
    }

    mc = makeCellArt("Art_Spellbook");
    mc->stop();
    mc->setPosition(cornerOf(cell_));
    container_->addChild(mc);
    mainContainer = game->getLayer(cell_.y, RowLayer::Floor);
    mainContainer->addChild(container_);
    game->gameEngine->addEngineHandler({this, &Spellbook::runEngine});
}

// The closed book waits 450 calls. Once open it moves one frame per call, so signs appear at frame
// 2 and the drops follow 30 calls later, at frame 32. The last frame closes it and the wait starts
// over.
void Spellbook::runEngine() {
    if (!isOpen_) {
        mc->gotoAndStop(1);
        if (++currFrame_ == FLIP_DELAY) {
            currFrame_ = 0;
            isOpen_ = true;
            game->soundManager().createSound("spellOpen");
        }
        return;
    }
    mc->nextFrame();
    if (mc->currentFrame() == SIGN_FRAME) {
        putUpSigns();
    } else if (mc->currentFrame() == DROP_FRAME) {
        for (const Drop& planned : drops_) {
            drop(planned);
        }
    } else if (mc->currentFrame() == mc->totalFrames()) {
        takeDownSigns();
        isOpen_ = false;
    }
}

// Exactly 10 free cells are enough. With fewer, drops_ stays empty and the rest of the opening
// does nothing but play. Fewer than two signs can appear if the free cells lie close together.
void Spellbook::putUpSigns() {
    const std::vector<Cell> freeCells = map->getAllEmptyPosition();
    if (std::ssize(freeCells) < EMPTY_NUM) {
        return;
    }
    for (const Cell cell : scatterOverQuarters(freeCells, ITEM_COUNT)) {
        const PickUpClass* itemClass = drawClass();
        // A null class gets a blue sign as well, although nothing will fall there.
        const auto sign = makeCellArt(itemClass == bombClass() ? "Art_Sign_Red" : "Art_Sign_Blue");
        sign->setPosition(layerPointOf(cell));
        game->getLayer(cell.y, RowLayer::Floor)->addChild(sign);
        map->getGrid(cell).isSign = true;
        drops_.push_back({cell, itemClass, sign});
    }
}

// A pick-up drawn while the pool is empty ends as null, not as a bomb.
const PickUpClass* Spellbook::drawClass() const {
    const DropRule::Product product = rule_.draw();
    if (product == DropRule::Product::PickUp && !game->mapPropArr.empty()) {
        return pickAtRandom(game->mapPropArr);
    }
    return product == DropRule::Product::Bomb ? bombClass() : nullptr;
}

// Robots are looked for now, not when the sign went up, so stepping onto a marked cell in time
// prevents the drop.
void Spellbook::drop(const Drop& drop) {
    if (!drop.itemClass || !map->getRobot(drop.cell).empty()) {
        return;
    }
    AbstractObject* dropped = nullptr;
    if (drop.itemClass == bombClass()) {
        Bomb* bomb = game->make<Bomb>(game, this, drop.cell);
        bomb->setBombPower(rule_.bombPower);
        dropped = bomb;
    } else {
        dropped = makeItem(game, *drop.itemClass, drop.cell);
    }
    Tween(dropped->container(), FADE_SECONDS).from(Accessor::alpha(), 0).start();
}

void Spellbook::takeDownSigns() {
    for (const Drop& drop : drops_) {
        map->getGrid(drop.cell).isSign = false;
        drop.sign->stop();
        drop.sign->removeFromParent();
    }
    drops_.clear();
}

// Signs hang in the floor layers of their own rows, not in the book's container, so they are taken
// down here even if the book is removed halfway through an opening.
void Spellbook::dispose() {
    takeDownSigns();
    if (game->gameEngine) {
        game->gameEngine->removeEngine({this, &Spellbook::runEngine});
    }
    AbstractObject::dispose();
}

}  // namespace fuselo::legacy
