#pragma once

#include "engine/gameEngine/S_AbstractPlayer.h"

namespace fuselo {

/// A computer player. Each life of its robot gets a new AI of the same profile.
class S_AIPlayer : public S_AbstractPlayer {
public:
    S_AIPlayer(S_GameController* game, int clothId, std::string aiID, int hatId, int expId);

protected:
    S_AbstractRobot* buildRobot(int robotID) override;
};

}  // namespace fuselo
