/*
 * Takes a bomb from fuse to fire with two engine handlers. bombEngine counts the fuse or moves a
 * kicked bomb, until blast replaces it with ended, which keeps the fire deadly for a while and
 * then disposes of the bomb. The bomb has a pixel position and a recorded grid cell, and its place
 * in the map goes by the recorded one. Burning cells are collected in blastArr_ so that the same
 * ones can be put out.
 */
#include "engine/bombs/S_Bomb.h"

#include <algorithm>

#include "engine/bombs/BlastPicture.h"
#include "engine/bombs/CellDamage.h"
#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/maps/S_Map.h"
#include "engine/maps/platform/S_AbstractPlatform.h"
#include "engine/match/MatchScreens.h"
#include "engine/match/S_GameController.h"
#include "foundation/RootConstants.h"
#include "foundation/data/GameMode.h"
#include "foundation/data/StringConstData.h"
#include "foundation/tool/S_GameArtAssetManager.h"

namespace fuselo {

namespace {

constexpr int FUSE_FRAMES = 2 * RootConstants::GAME_FRAMERATE;
constexpr int FIRE_FRAMES = RootConstants::GAME_FRAMERATE / 2;
constexpr Point PICTURE_OFFSET{0, 15};

}  // namespace

S_Bomb::S_Bomb(S_GameController* game, IBombAdder* owner, Cell cell)
    : S_AbstractBomb(game, owner), blastTime_(FUSE_FRAMES), hitMove_(*this) {
    hitMove_.fixedHitArr.push_back({isA<S_EmptyBlockedPlatform>});
    isExist = true;
    recordCell(cell);
    // The fields are set directly because the setters move mc_, which does not exist before init.
    xPos_ = cornerOf(cell).x;
    yPos_ = cornerOf(cell).y;
    if (const S_AbstractRobot* robot = ownerRobot()) {
        // The power is copied when the bomb is laid, so a later change to the robot's power does
        // not alter this bomb.
        bombPow_ = robot->bombPow();
    }
}

void S_Bomb::init() {
    mc_ = S_GameArtAssetManager::getBombClip(bombMc_);
    matchJuggler().add(mc_);
    showAboveOwner(mc_);
    placePicture();
    map->addBomb(gridCell(), this);
    game->gameEngine->addBombHandler({this, &S_Bomb::bombEngine});
    addEventListener(StringConstData::BLAST, {this, &S_Bomb::forceBlast});
    playSound("addBomb");
}

std::vector<S_Bomb*> S_Bomb::allOn(const S_Map& map, Cell cell) {
    std::vector<S_Bomb*> bombs;
    for (S_AbstractBomb* registered : map.getBomb(cell)) {
        if (auto* bomb = dynamic_cast<S_Bomb*>(registered)) {
            bombs.push_back(bomb);
        }
    }
    return bombs;
}

void S_Bomb::showAboveOwner(const Ref<DisplayObject>& picture) {
    SpriteProxy* floor = game->view->floorContainer();
    const S_AbstractRobot* robot = ownerRobot();
    const int index = robot ? robot->view->getRobotIndex() + 1 : floor->numChildren();
    floor->addChildAt(picture, std::min(index, floor->numChildren()));
}

void S_Bomb::setXPos(double x) {
    xPos_ = x;
    placePicture();
}

void S_Bomb::setYPos(double y) {
    yPos_ = y;
    placePicture();
}

void S_Bomb::placePicture() {
    mc_->setPosition(position() + PICTURE_OFFSET);
}

void S_Bomb::recordCell(Cell cell) {
    xN_ = cell.x;
    yN_ = cell.y;
    // Makes hitItem measure its first hit from the bomb's own cell, and pass over that cell until
    // another has been hit.
    previousHit_ = cell;
}

bool S_Bomb::updateBombPos() {
    if (cell() == gridCell()) {
        return false;
    }
    // The old entry is found by gridCell, so recordCell has to come last: until then gridCell
    // still names the cell being left.
    map->deleBomb(gridCell(), this);
    map->addBomb(cell(), this);
    recordCell(cell());
    return true;
}

void S_Bomb::bombEngine() {
    if (flightSteps_ == 0 && fuseBurns_) {
        takeCount();
    }
    // A landing sets flightSteps_ to 0, which also ends this loop, so no further step is taken in
    // that frame.
    for (int step = 0; step < flightSteps_; ++step) {
        kickedFly();
    }
}

void S_Bomb::takeCount() {
    // With a blastTime_ of 10, eleven calls raise time_ to 11 and the twelfth blows the bomb.
    // forceBlast jumps straight to 11.
    if (time_ <= blastTime_) {
        ++time_;
        return;
    }
    // A relive forgets the bombs of the life before.
    if (S_AbstractRobot* robot = ownerRobot(); robot && robot->model->bombNum > 0) {
        --robot->model->bombNum;
    }
    blast();
}

void S_Bomb::kick(Direction direction, int speed) {
    flyingDirection = direction;
    shootSpeed_ = speed;
    startFly();
}

void S_Bomb::startFly() {
    map->deleBomb(gridCell(), this);
    ++flightSteps_;
    hitMove_.hasHit = false;
    hitMove_.hasHitRobot = false;
}

void S_Bomb::kickedFly() {
    const Cell step = getStep(flyingDirection);
    // One of the two step values is 0, so their sum is the sign of the move: LEFT at speed 5 moves
    // by -5.
    hitMove_.move(flyingDirection, shootSpeed_ * (step.x + step.y));
    updateBombPos();
    time_ = 0;
    if (!hitMove_.hasHit && !hitMove_.hasHitRobot) {
        return;
    }
    flightSteps_ = 0;
    if (game->gameMode == GameMode::SOCCER_MODE) {
        map->deleBomb(gridCell(), this);
        blast();
    } else {
        map->addBomb(gridCell(), this);
        fuseBurns_ = true;
    }
}

void S_Bomb::blast() {
    if (std::exchange(isBlast_, true)) {
        return;
    }
    game->gameEngine->removeBombHandler({this, &S_Bomb::bombEngine});
    removeEventListenersOf(this);
    playSound("bomb");
    removeClip(mc_);

    blastPicture_ = create<BlastPicture>();
    blastPicture_->setPosition(position());
    showLit(*game, blastPicture_);

    // Only the robots are hit in the centre: a pick-up under the bomb survives.
    ignite(cell());
    hitRobotUnderPoint(cell());
    spreadArms();
    blastPicture_->addCentre();
    game->gameEngine->addBlastHandler({this, &S_Bomb::ended});
}

void S_Bomb::spreadArms() {
    std::vector open{Direction::UP, Direction::DOWN, Direction::LEFT, Direction::RIGHT};
    for (int distance = 1; distance <= bombPow_; ++distance) {
        // The arms grow ring by ring, over a copy because a blocked arm is erased on the way. With
        // power 2 and a box directly to the right, RIGHT is dropped after distance 1, while
        // unblocked arms go on to 2.
        for (const Direction direction : std::vector(open)) {
            if (!reach(direction, distance)) {
                std::erase(open, direction);
            }
        }
    }
}

bool S_Bomb::reach(Direction direction, int distance) {
    const Cell reached = cell() + getStep(direction) * distance;
    if (burns(reached)) {
        blastPicture_->addArm(direction, distance, distance == bombPow_);
        ignite(reached);
    }
    // Like burns above, this is read before hitItem, which may free the cell. A breakable box thus
    // shows fire and breaks, yet still stops the arm, and robots on its cell are not hit.
    const bool isEmpty = map->isEmptyWithouIgnore(reached);
    hitItem(reached);
    if (isEmpty) {
        hitRobotUnderPoint(reached);
    }
    return isEmpty;
}

void S_Bomb::ignite(Cell cell) {
    map->setFire(cell, true);
    blastArr_.push_back(cell);
}

void S_Bomb::ended() {
    // If FIRE_FRAMES were 15, calls 1 to 16 would strike and call 17 would put the fire out.
    // Without a robot as owner, the lingering fire strikes nobody here.
    if (continueTime_ > FIRE_FRAMES) {
        map->deleBomb(gridCell(), this);
        for (const Cell burning : blastArr_) {
            map->setFire(burning, false);
        }
        dispose();
        return;
    }
    ++continueTime_;
    if (S_AbstractRobot* owner = ownerRobot()) {
        for (const Cell burning : blastArr_) {
            strikeOthers(*map, burning, owner);
        }
    }
}

void S_Bomb::dispose() {
    game->gameEngine->removeBombHandler({this, &S_Bomb::bombEngine});
    game->gameEngine->removeBlastHandler({this, &S_Bomb::ended});
    removeClip(mc_);
    if (blastPicture_) {
        std::exchange(blastPicture_, nullptr)->remove();
    }
}

}  // namespace fuselo
