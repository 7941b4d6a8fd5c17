/*
 * Runs a bomb from its placing to its removal. `init` shows it, enters it in the grid, sets the
 * fuse and joins the engine's loop, which then calls `bombEngine` to run the steps in `engineArr`:
 * counting the fuse and following the bomb's cell. A BLAST event cuts the fuse short. `disappear`
 * undoes these ties to the grid, the loop, the owner and the stage.
 */
#include "legacy/bombs/Bomb.h"

#include <algorithm>

#include "foundation/RootConstants.h"
#include "foundation/data/StringConstData.h"
#include "foundation/devkit/Attach.h"
#include "foundation/robot/RobotModel.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/GameEngine.h"
#include "legacy/maps/Map.h"
#include "widgets/SoundManger.h"

namespace fuselo::legacy {

namespace {

constexpr int NORMAL_FUSE_FRAMES = 2 * RootConstants::GAME_FRAMERATE;

}  // namespace

Bomb::Bomb(Game* game, IBombAdder* adder, Cell cell)
    : AbstractBomb(game, adder), hitMove(this), startCell_(cell) {
    hitMove.fixedHitArr = solidObstacles();
}

int Bomb::blastTime() {
    return NORMAL_FUSE_FRAMES;
}

void Bomb::init() {
    appear();
    setMapInfo();
    blastMode();
    game->gameEngine->addBombHandler({this, &Bomb::bombEngine});
    listenForBlast();
}

void Bomb::appear() {
    isExist = true;
    setBombPow();
    setPosition(cornerOf(startCell_));
    mainContainer = game->getLayer(startCell_.y, RowLayer::Bombs);
    addDisplay();
    // Comes before `createMC`, which fetches the reel named by `bombMc_`.
    setBombMc();
    createMC();
    addBombSound();
}

void Bomb::setBombPow() {
    bombPow_ = adderRobot() ? adderRobot()->bombPow() : 1;
}

void Bomb::createMC() {
    mc = Attach::getReel(bombMc_);
    container_->addChild(mc);
}

void Bomb::addBombSound() {
    game->soundManager().createSound("addBomb");
}

void Bomb::blastMode() {
    time_ = 0;
    blastTime_ = NORMAL_FUSE_FRAMES;
    resetEngine();
}

void Bomb::resetEngine() {
    engineArr = {{this, &Bomb::takeCount}, {this, &Bomb::updateBombPos}};
}

void Bomb::bombEngine() {
    // Walks a copy, because `leaveFrameLoop` clears the list and may be reached from within a
    // step. The flag is asked before each step, so the rest are passed over once it is set.
    for (const Handler& step : std::vector(engineArr)) {
        if (!isBlast_) {
            step();
        }
    }
}

void Bomb::takeCount() {
    // With a `blastTime_` of 2, three calls raise the count to 3 and the fourth sets the bomb off.
    if (time_ > blastTime_) {
        goOff();
    } else {
        ++time_;
    }
}

void Bomb::listenForBlast() {
    addEventListener(StringConstData::BLAST, {this, &Bomb::blastHandle});
}

void Bomb::blastHandle() {
    // One past the limit, so that `takeCount` goes off in this call instead of counting on.
    time_ = blastTime_ + 1;
    takeCount();
}

void Bomb::updateBombPos() {
    const Cell recorded{prevXGrid_, prevYGrid_};
    if (cell() == recorded) {
        return;
    }
    // Enters the bomb on its new cell before taking it off the recorded one. The record changes
    // last, since it tells where the bomb is still listed.
    resetMap();
    map->deleBomb(recorded, this);
    prevXGrid_ = xN();
    prevYGrid_ = yN();
}

void Bomb::moveBombPos(Cell cell) {
    // Moves the picture alone; the grid catches up in the next `updateBombPos`.
    setPosition(cornerOf(cell));
    resetDisplay();
}

void Bomb::resetMap() {
    map->addBomb(cell(), this);
}

void Bomb::resetDisplay() {
    // Each row has its own layer, so a moved bomb changes layers. One that is off the stage is not
    // put back.
    if (container_->parent()) {
        mainContainer = game->getLayer(yN(), RowLayer::Bombs);
        addDisplay();
    }
}

void Bomb::motionEnd() {
    resetMap();
    resetDisplay();
}

void Bomb::joinOwnersList() {
    // Needs a robot as the adder, unlike `leaveOwner`, which accepts a bomb without one.
    adderRobot()->model->bombArr.push_back(this);
}

void Bomb::leaveOwner() {
    AbstractRobot* owner = adderRobot();
    if (!owner) {
        return;
    }
    if (usesAllowance()) {
        owner->releaseBomb(this);
    } else {
        owner->deleteBomb(this);
    }
}

void Bomb::leaveFrameLoop() {
    removeEventListener(StringConstData::BLAST, {this, &Bomb::blastHandle});
    engineArr.clear();
    // The engine may already be gone when the bomb leaves.
    if (game->gameEngine) {
        game->gameEngine->removeBombHandler({this, &Bomb::bombEngine});
    }
}

// Flights, belts and the blast's own use of the last-cell record can each leave a bomb listed on a
// cell that it is no longer on, so every cell is asked.
void Bomb::leaveGrid() {
    for (int x = 0; x < GameConfig::MAP_WIDTH; ++x) {
        for (int y = 0; y < GameConfig::MAP_HEIGHT; ++y) {
            if (std::ranges::count(map->getBomb({x, y}), this) > 0) {
                map->deleBomb({x, y}, this);
            }
        }
    }
}

void Bomb::disappear() {
    leaveGrid();
    leaveFrameLoop();
    leaveOwner();
    container_->removeFromParent();
    deleFire();
}

void Bomb::dispose() {
    disappear();
    AbstractBomb::dispose();
}

}  // namespace fuselo::legacy
