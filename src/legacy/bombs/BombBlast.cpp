/*
 * Takes a bomb from detonation to the end of its fire. `beginBlast` lets a bomb through once;
 * `blast` then burns its own cell and grows four arms, hitting what they meet. Burning cells are
 * noted in `blastArr_` and arm pictures in `armPieces_`, and from these two lists `deleFire` later
 * undoes both. In between, `ended` counts its calls from the engine's blast list until the fire
 * has lasted long enough.
 */
#include <array>
#include <utility>

#include "foundation/devkit/Attach.h"
#include "legacy/bombs/Bomb.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/GameEngine.h"
#include "legacy/maps/Map.h"
#include "legacy/maps/platform/Hazards.h"
#include "legacy/maps/platform/Portal.h"
#include "widgets/SoundManger.h"

namespace fuselo::legacy {

namespace {

constexpr std::string_view BLAST_SYMBOL = "exp0";
constexpr int CENTRE_FRAME = 1;

/// The frame of an arm's end piece follows that of its middle piece.
constexpr int middleFrameOf(Direction arm) {
    switch (arm) {
        case Direction::UP:
            return 2;
        case Direction::RIGHT:
            return 4;
        case Direction::LEFT:
            return 6;
        default:
            return 8;
    }
}

Ref<Clip> makePiece(int frame) {
    Ref<Clip> piece = Attach::getReel(BLAST_SYMBOL);
    piece->gotoAndStop(frame);
    return piece;
}

}  // namespace

void Bomb::goOff() {
    if (!isBlast_) {
        game->soundManager().createSound("bomb");
        blast();
    }
}

bool Bomb::beginBlast() {
    if (std::exchange(isBlast_, true)) {
        return false;
    }
    leaveFrameLoop();
    leaveOwner();
    container_->removeChild(mc);
    return true;
}

void Bomb::blast() {
    if (!beginBlast()) {
        return;
    }
    burn(cell());
    hitRobotUnderPoint(cell());

    // The arms grow together, one distance at a time, and a stopped arm is marked NONE. With
    // `bombPow_` 2 and an obstacle right beside the bomb, RIGHT is tried at distance 1 and skipped
    // at 2.
    std::array openArms{Direction::UP, Direction::DOWN, Direction::LEFT, Direction::RIGHT};
    for (int distance = 1; distance <= bombPow_; ++distance) {
        for (Direction& arm : openArms) {
            if (arm != Direction::NONE && !blastArmCell(arm, distance)) {
                arm = Direction::NONE;
            }
        }
    }
    container_->addChild(makePiece(CENTRE_FRAME));
    startFireStep();
}

bool Bomb::blastArmCell(Direction direction, int distance) {
    const Cell offset = getStep(direction) * distance;
    const Cell target = cell() + offset;
    if (Map::isOutOfScene(target)) {
        return false;
    }
    // Settled before the hits below, so an obstacle that `hitItem` destroys still ends the arm,
    // and robots on its cell are not hit by it.
    const bool passes = map->isEmpty(target) || isA<Crocodile>(map->getPlatForm(target));
    const AbstractObject* item = map->getItem(target);
    if (passes || (item && item->isExist && !isA<Bomb>(item))) {
        // With `bombPow_` 3 the right arm takes frames 4, 4 and 5; an arm stopped earlier gets no
        // end piece.
        const Ref<Clip> piece = makePiece(middleFrameOf(direction) + (distance == bombPow_));
        piece->setPosition(container_->position() + mc->position() + cornerOf(offset));
        game->getLayer(target.y, RowLayer::Floor)->addChild(piece);
        armPieces_.push_back(piece);
        burn(target);
    }
    hitItem(target);
    if (passes) {
        hitRobotUnderPoint(target);
    }
    return passes;
}

void Bomb::burn(Cell cell) {
    map->setFire(cell, true);
    blastArr_.push_back(cell);
}

void Bomb::startFireStep() {
    game->gameEngine->addBlast({this, &Bomb::ended});
}

void Bomb::ended() {
    if (++continueTime_ >= fireSteps()) {
        disappear();
    }
}

void Bomb::deleFire() {
    if (game->gameEngine) {
        game->gameEngine->removeBlastHandler({this, &Bomb::ended});
    }
    // Both lists are emptied as they are read, so a second call finds nothing to undo.
    for (const Ref<Clip>& piece : std::exchange(armPieces_, {})) {
        piece->removeFromParent();
    }
    for (const Cell burnt : std::exchange(blastArr_, {})) {
        map->setFire(burnt, false);
        const auto* portal = dynamic_cast<const Portal*>(map->getPlatForm(burnt));
        map->setNodeCost(burnt, portal ? portal->costMultiplier : Map::NORMAL_COST);
    }
}

}  // namespace fuselo::legacy
