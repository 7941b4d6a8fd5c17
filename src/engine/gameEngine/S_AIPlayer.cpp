/*
 * Passes the outfit to the base and then sets the profile. No robot exists yet, so the AI itself
 * starts only with the first robot.
 */
#include "engine/gameEngine/S_AIPlayer.h"

#include "engine/gameEngine/robot/S_AIRobot.h"
#include "engine/match/S_GameController.h"

namespace fuselo {

S_AIPlayer::S_AIPlayer(S_GameController* game, int clothId, std::string aiID, int hatId, int expId)
    : S_AbstractPlayer(game, clothId, hatId, expId) {
    setAIProfile(std::move(aiID));
}

S_AbstractRobot* S_AIPlayer::buildRobot(int robotID) {
    return game_->make<S_AIRobot>(game_, robotID, this, clothId, hatId, expId);
}

}  // namespace fuselo
