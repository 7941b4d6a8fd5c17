/*
 * Counts down on the engine's frames and then bursts into one child for each of the four
 * directions. `init` builds the picture, the animation and the digit, puts the bomb on the map and
 * registers `countDown`, which from then on drives everything. `dispose` undoes the handler and
 * the map entry with the same callback and cell, whether the countdown has ended or not.
 */
#include "engine/bombs/S_MotherPackageBomb.h"

#include "engine/bombs/S_ChildPackageBomb.h"
#include "engine/gameEngine/Effects.h"
#include "engine/maps/S_Map.h"
#include "engine/match/S_GameController.h"
#include "foundation/GameModel.h"
#include "foundation/RootConstants.h"
#include "foundation/tool/S_NumberClip.h"

namespace fuselo {

namespace {

constexpr int COUNTDOWN_SECONDS = 3;
constexpr int TOTAL_COUNT = COUNTDOWN_SECONDS * RootConstants::GAME_FRAMERATE;
constexpr Point DIGIT_OFFSET{11, 39};

/// The reach that the AI reckons with.
constexpr int THREAT_CELLS = 5;

}  // namespace

void S_MotherPackageBomb::init() {
    bombMcImage_ = makeImage("package_bomb_main");
    mc_ = startInnerClip("leader_animation_main");
    if (GameModel::nightMode) {
        game->view->addDisplay(bombMcImage_);
        game->view->addDisplay(mc_);
    } else {
        showAboveOwner(mc_);
        showAboveOwner(bombMcImage_);
    }
    numClip_ = std::make_shared<S_NumberClip>();
    numClip_->setNumber(COUNTDOWN_SECONDS);
    showLit(*game, numClip_->clip());
    // `placePicture` uses all three displays, so it can run only once the last of them has been
    // made.
    placePicture();

    // Its children fly anywhere, so it raises no path costs along a cross.
    bombPow_ = 0;
    map->addBomb(gridCell(), this);
    bombPow_ = THREAT_CELLS;
    blastTime_ = 0;
    game->gameEngine->addEngineHandler({this, &S_MotherPackageBomb::countDown});
}

void S_MotherPackageBomb::placePicture() {
    bombMcImage_->setPosition(position());
    mc_->setPosition(position());
    numClip_->clip()->setPosition(position() + DIGIT_OFFSET);
}

int S_MotherPackageBomb::leavingsTime() const {
    return TOTAL_COUNT - currentTimeCount_;
}

void S_MotherPackageBomb::countDown() {
    ++currentTimeCount_;
    // The division is of whole numbers, so the digit changes once a second: it shows 2 after one
    // second's frames, 1 after two, and 0 in the call that bursts the bomb.
    numClip_->setNumber(COUNTDOWN_SECONDS - currentTimeCount_ / RootConstants::GAME_FRAMERATE);
    if (currentTimeCount_ < TOTAL_COUNT) {
        return;
    }
    // The children take their owner and cell from this bomb, so they are made before it is
    // disposed.
    for (const auto way : {Direction::UP, Direction::LEFT, Direction::DOWN, Direction::RIGHT}) {
        game->make<S_ChildPackageBomb>(game, bombAdder, gridCell(), way);
    }
    hitRobotUnderPoint(gridCell());
    dispose();
}

void S_MotherPackageBomb::dispose() {
    game->gameEngine->removeEngine({this, &S_MotherPackageBomb::countDown});
    map->deleBomb(gridCell(), this);
    bombMcImage_->removeFromParent();
    numClip_->dispose();
    S_Bomb::dispose();
}

}  // namespace fuselo
