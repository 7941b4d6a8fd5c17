/*
 * Gives a landmark its place on the map, its art and an optional repeated action. The constructor
 * only sets the position; init() does the rest, because a virtual addDisplay() called from the
 * constructor would not reach the derived class. Frames are counted through a handler on the game
 * engine, which dispose() takes off again.
 */
#include "engine/maps/center/S_Center.h"

#include "engine/gameEngine/Effects.h"
#include "engine/maps/S_Box.h"
#include "engine/maps/S_Map.h"
#include "engine/maps/Scenery.h"
#include "engine/match/S_GameController.h"
#include "foundation/tool/SpriteProxy.h"

namespace fuselo {

S_Center::S_Center(S_GameController* game, Cell anchor, int width, int height)
    : S_AbstractObject(game), width_(width), height_(height) {
    xN_ = anchor.x;
    yN_ = anchor.y;
    container_->setPosition(cornerOf(anchor));
}

void S_Center::init() {
    addMap();
    addDisplay();
    game->view->floorContainer()->addChild(container_);
}

void S_Center::addMap() {
    for (int column = 0; column < width_; ++column) {
        for (int row = 0; row < height_; ++row) {
            // Rows go upwards from the anchor: a block of 3 by 3 at {7, 8} covers columns 7 to 9
            // and rows 6 to 8.
            S_Box::placeUnseen(game, gridCell() + Cell{column, -row});
        }
    }
    map->center = this;
}

void S_Center::showArmature(std::string_view name, Point offset, std::string_view animation) {
    armature_ = makeScenery(name, animation);
    armature_->display()->setPosition(offset);
    container_->addArmature(armature_);
}

// A piece has room for one action; a second call would replace the first.
void S_Center::repeatEvery(int frames, const Handler& action) {
    periodFrames_ = frames;
    action_ = action;
    game->gameEngine->addEngineHandler({this, &S_Center::countFrame});
}

// The action first runs after a whole period, not at once.
void S_Center::countFrame() {
    if (++frames_ >= periodFrames_) {
        frames_ = 0;
        action_();
    }
}

void S_Center::dispose() {
    game->gameEngine->removeEngine({this, &S_Center::countFrame});
    removeScenery(armature_);
    container_->removeFromParent();
}

}  // namespace fuselo
