#pragma once

#include "engine/gameEngine/S_AbstractPlayer.h"

namespace fuselo {

class S_PersonInteractiveController;

/// A human player. Its robots walk at the speed that the game data gives the mode and difficulty.
class S_PersonPlayer : public S_AbstractPlayer {
public:
    using S_AbstractPlayer::S_AbstractPlayer;

    /// The keys of the present robot; null when there is none.
    S_PersonInteractiveController* keyboard() const;

protected:
    S_AbstractRobot* buildRobot(int robotID) override;
};

}  // namespace fuselo
