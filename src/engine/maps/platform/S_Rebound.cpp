/*
 * Turns flying bombs at small walls. Each subclass's initCustom() chooses the rebound's own cell,
 * fills locationList with the rest of the wall, and fills sensitiveArea with the cells where a
 * bomb is turned and the directions it may come from. It has to run first in init(), since
 * addMap() and showClip() work from the cell it returns. From then on turnBombs(), an engine
 * handler, checks the bombs on those cells against that table.
 */
#include "engine/maps/platform/S_Rebound.h"

#include <algorithm>

#include "engine/bombs/S_DropBombs.h"
#include "engine/gameEngine/Effects.h"
#include "engine/maps/S_Box.h"
#include "engine/maps/S_Map.h"
#include "engine/match/MatchScreens.h"
#include "engine/match/S_GameController.h"
#include "foundation/tool/ReelProxy.h"
#include "foundation/tool/SpriteProxy.h"

namespace fuselo {

namespace {

constexpr int RECT_REST_FRAME = 1;

/// The diagonal step from the corner of an L to the free cell within it.
Cell openDiagonal(int openSides) {
    // Rows grow downwards, so up is -1: UP_RIGHT gives (1, -1) and DOWN_LEFT gives (-1, 1).
    const bool right = openSides == S_Rebound::UP_RIGHT || openSides == S_Rebound::DOWN_RIGHT;
    const bool up = openSides == S_Rebound::UP_RIGHT || openSides == S_Rebound::UP_LEFT;
    return {right ? 1 : -1, up ? -1 : 1};
}

}  // namespace

S_Rebound::S_Rebound(S_GameController* game, Cell marked, int direction)
    : S_AbstractPlatform(game, marked), locationDirect(direction) {}

void S_Rebound::init() {
    const Cell own = initCustom(gridCell());
    xN_ = own.x;
    yN_ = own.y;
    S_AbstractPlatform::init();
    game->gameEngine->addEngineHandler({this, &S_Rebound::turnBombs});
}

void S_Rebound::addMap() {
    const auto wallOff = [this](Cell cell) {
        S_Box::placeUnseen(game, cell);
        map->getGrid(cell).rebound = this;
    };
    std::ranges::for_each(locationList, wallOff);
    wallOff(gridCell());
}

void S_Rebound::addCorner(Cell corner, int openSides) {
    const Cell open = openDiagonal(openSides);
    const Direction sideways = getDir({open.x, 0});
    const Direction upright = getDir({0, open.y});
    // For UP_RIGHT the free cell is at (1, -1) from the corner. A bomb flying left into it leaves
    // upwards, and one flying down leaves to the right; other directions have no entry and pass
    // unturned.
    sensitiveArea.push_back(
        {corner + open, {{getOpposite(sideways), upright}, {getOpposite(upright), sideways}}});
}

void S_Rebound::showClip(std::string_view symbol, double offsetY) {
    clip_ = makeClip(symbol);
    clip_->setPosition(cornerOf(gridCell()) + Point{0, offsetY});
    game->view->floorContainer()->addChild(clip_);
}

void S_Rebound::turnBombs() {
    for (const auto& [cell, turns] : sensitiveArea) {
        for (S_Bomb* found : S_Bomb::allOn(*map, cell)) {
            auto* bomb = dynamic_cast<S_DropBombs*>(found);
            const auto turn = std::ranges::find(turns, found->flyingDirection, &Turn::incoming);
            if (!bomb || !bomb->isFlying() || turn == turns.end()) {
                continue;
            }
            // No cell's outgoing direction is also one of its incoming ones, so a bomb still on
            // the cell at the next call is not turned again.
            bomb->flyingDirection = turn->outgoing;
            bomb->changeFlyingState();
            bomb->tweenTo(cornerOf(cell).x, cornerOf(cell).y);
            reboundAnm();
        }
    }
}

void S_Rebound::dispose() {
    locationDirect = 0;
    locationList.clear();
    sensitiveArea.clear();
    removeClip(clip_);
}

Cell S_RightAngleRebound::initCustom(Cell marked) {
    const Cell open = openDiagonal(locationDirect);
    // With marked (4, 6) and DOWN_LEFT, the corner is (5, 5), the wall goes on at (4, 5) and (5,
    // 6), and the free cell is the marked one.
    const Cell corner = marked + Cell{open.x > 0 ? 0 : 1, open.y < 0 ? 0 : -1};
    locationList = {corner + Cell{open.x, 0}, corner + Cell{0, open.y}};
    addCorner(corner, locationDirect);
    return corner;
}

void S_RightAngleRebound::setDisplay() {
    showClip("Art_rightAngleRebound", 15);
    clip_->stopAtFrame(locationDirect - 1);
}

Cell S_CrossRebound::initCustom(Cell marked) {
    // The marked cell is the bottom left of a three by three square, so (4, 6) gives the middle
    // (5, 5).
    const Cell middle = marked + Cell{1, -1};
    for (const Direction direction : FOUR_DIRECTIONS) {
        locationList.push_back(middle + getStep(direction));
    }
    for (const int openSides : {UP_RIGHT, DOWN_RIGHT, DOWN_LEFT, UP_LEFT}) {
        addCorner(middle, openSides);
    }
    return middle;
}

void S_CrossRebound::setDisplay() {
    showClip("Art_crossRebound", 9);
}

void S_CrossRebound::reboundAnm() {
    playSound("sound_90");
}

Cell S_RectRebound::initCustom(Cell marked) {
    for (const Direction side :
         {Direction::LEFT, Direction::RIGHT, Direction::UP, Direction::DOWN}) {
        const Cell cell = marked + getStep(side);
        if (!S_Map::isOutOfScene(cell)) {
            sensitiveArea.push_back({cell, {{getOpposite(side), side}}});
        }
    }
    return marked;
}

void S_RectRebound::setDisplay() {
    showClip("Art_rectRebound", 6);
    clip_->setLoop(false);
    clip_->addEventListener(Event::COMPLETE, {this, &S_RectRebound::rest});
    matchJuggler().add(clip_);
    rest();
}

void S_RectRebound::reboundAnm() {
    playSound("sound_180");
    // Setting the frame first lets a second hit restart the animation instead of joining it
    // midway.
    clip_->setCurrentFrame(RECT_REST_FRAME);
    clip_->play();
}

void S_RectRebound::rest() {
    clip_->stopAtFrame(RECT_REST_FRAME);
}

}  // namespace fuselo
