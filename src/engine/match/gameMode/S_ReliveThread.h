#pragma once

#include "platform/core/Object.h"

namespace fuselo {

class S_AbstractPlayer;
class S_GameController;

/// Brings a player's dead robot back after a delay, counted in frames of the running match. A delay
/// of 0 means the next frame.
class S_ReliveThread : public Object {
public:
    S_ReliveThread(S_GameController* game, S_AbstractPlayer* player, double delaySeconds);

    void dispose();

private:
    void countFrame();

    S_GameController* game_;
    S_AbstractPlayer* player_;
    int framesLeft_;
};

}  // namespace fuselo
