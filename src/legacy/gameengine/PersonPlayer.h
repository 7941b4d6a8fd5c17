#pragma once

#include "legacy/gameengine/AbstractPlayer.h"

namespace fuselo::legacy {

/// A human at the keyboard. The mode and the difficulty decide how fast its robot walks.
class PersonPlayer : public AbstractPlayer {
public:
    using AbstractPlayer::AbstractPlayer;

protected:
    AbstractRobot* addRobotObj() override;
    bool isUnarmedInChases() const override { return true; }
};

}  // namespace fuselo::legacy
