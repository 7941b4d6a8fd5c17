#pragma once

#include "platform/core/Object.h"

namespace fuselo::legacy {

class AbstractPlayer;
class Game;

/// Revives a player's robot after a wait that is counted in running frames. It ends by itself, and
/// revives nothing if that robot was deleted meanwhile.
class ReliveThread : public Object {
public:
    ReliveThread(Game* game, AbstractPlayer* player, double waitSeconds);
    void destroy();

private:
    void step();

    Game* const game_;
    AbstractPlayer* const player_;
    int framesLeft_;
};

}  // namespace fuselo::legacy
