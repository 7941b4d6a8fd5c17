/*
 * Enters a tile in the map, puts it on its row's floor layer and gives it its picture, in that
 * order. Subclasses vary a step by overriding it, and those that need to act each frame start the
 * engine themselves.
 */
#include "legacy/maps/platform/AbstractPlatForm.h"

#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/GameEngine.h"
#include "legacy/maps/Catalogue.h"
#include "legacy/maps/Map.h"

namespace fuselo::legacy {

AbstractPlatForm::AbstractPlatForm(Game* game, Cell cell) : AbstractObject(game), cell_(cell) {}

void AbstractPlatForm::init() {
    addMap();
    showInRow(cell_.y);
    setMc();
}

void AbstractPlatForm::addMap() {
    map->addPlatForm(this, cell_);
}

void AbstractPlatForm::setMc() {
    showClip(makeCellArt(CATALOGUE));
}

void AbstractPlatForm::showInRow(int row) {
    mainContainer = game->getLayer(row, RowLayer::Floor);
    mainContainer->addChild(container_);
}

void AbstractPlatForm::showClip(const Ref<Clip>& clip) {
    mc = clip;
    container_->addChild(mc);
}

void AbstractPlatForm::showCatalogueFrame(int frame) {
    // The qualified name skips overrides. A subclass calls this from its own setMc, so a virtual
    // call would recurse without end.
    AbstractPlatForm::setMc();
    mc->gotoAndStop(frame);
}

void AbstractPlatForm::startEngine() {
    game->gameEngine->addEngineHandler({this, &AbstractPlatForm::runEngine});
}

void AbstractPlatForm::stopEngine() {
    // Disposal comes through here even for a tile that never started, or when the engine is
    // already gone.
    if (game->gameEngine) {
        game->gameEngine->removeEngine({this, &AbstractPlatForm::runEngine});
    }
}

void AbstractPlatForm::dispose() {
    stopEngine();
    AbstractObject::dispose();
}

}  // namespace fuselo::legacy
