/*
 * Sets up a crab: it reserves the lane, and builds the view that holds the position and the
 * controller that moves it.
 */
#include "engine/maps/platform/S_CrabPlatform.h"

#include "engine/commands/S_HVDirection.h"
#include "engine/gameEngine/Effects.h"
#include "engine/maps/platform/S_CrabController.h"
#include "engine/maps/platform/S_CrabView.h"
#include "engine/match/S_GameController.h"
#include "foundation/GameConfig.h"

namespace fuselo {

void S_CrabPlatform::init() {
    S_AbstractPlatform::init();
    view = game->make<S_CrabView>(game);
    // The controller's constructor reads the view's cell, so the view must be in place first.
    view->setPosition(cornerOf(gridCell()));
    controller = game->make<S_CrabController>(this, view);
}

Cell S_CrabPlatform::laneStep() const {
    return getStep(hvDirection == S_HVDirection::VERTICAL ? Direction::RIGHT : Direction::DOWN);
}

void S_CrabPlatform::addMap() {
    const bool alongRow = laneStep().x != 0;
    const int length = alongRow ? GameConfig::MAP_WIDTH : GameConfig::MAP_HEIGHT;
    // The two end cells are left out: a length of 10 reserves indices 1 to 8.
    for (int index = 1; index < length - 1; ++index) {
        map->setIgnore(alongRow ? Cell{index, yN_} : Cell{xN_, index}, true);
    }
}

void S_CrabPlatform::dispose() {
    controller->dispose();
    view->dispose();
}

}  // namespace fuselo
