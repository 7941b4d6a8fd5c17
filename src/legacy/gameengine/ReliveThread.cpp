/*
 * Counts engine frames down from the wait, then revives the player's robot and takes its own step
 * off the engine in the same frame.
 */
#include "legacy/gameengine/ReliveThread.h"

#include "foundation/RootConstants.h"
#include "legacy/gameengine/AbstractPlayer.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/GameEngine.h"

namespace fuselo::legacy {

ReliveThread::ReliveThread(Game* game, AbstractPlayer* player, double waitSeconds)
    : game_(game),
      player_(player),
      framesLeft_(static_cast<int>(waitSeconds * RootConstants::GAME_FRAMERATE)) {
    game_->gameEngine->addEngineHandler({this, &ReliveThread::step});
}

void ReliveThread::step() {
    // The count drops before the test, so waits of 0 and 1 frames both end on the first step.
    if (--framesLeft_ <= 0) {
        player_->robotRelive();
        destroy();
    }
}

void ReliveThread::destroy() {
    game_->gameEngine->removeEngine({this, &ReliveThread::step});
}

}  // namespace fuselo::legacy
