/*
 * Counts down as a handler of the match's engine: the constructor registers it, and dispose must
 * name the same object and method to take it out again.
 */
#include "engine/match/gameMode/S_ReliveThread.h"

#include "engine/gameEngine/S_AbstractPlayer.h"
#include "engine/match/S_GameController.h"
#include "foundation/RootConstants.h"

namespace fuselo {

S_ReliveThread::S_ReliveThread(S_GameController* game, S_AbstractPlayer* player,
                               double delaySeconds)
    : game_(game),
      player_(player),
      framesLeft_(static_cast<int>(delaySeconds * RootConstants::GAME_FRAMERATE)) {
    game_->gameEngine->addEngineHandler({this, &S_ReliveThread::countFrame});
}

void S_ReliveThread::countFrame() {
    if (--framesLeft_ <= 0) {
        player_->robotRelive();
        // Without this, the count would stay below 1 and each later frame would revive the robot
        // again.
        dispose();
    }
}

void S_ReliveThread::dispose() {
    game_->gameEngine->removeEngine({this, &S_ReliveThread::countFrame});
}

}  // namespace fuselo
