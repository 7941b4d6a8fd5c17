#pragma once

#include "engine/gameEngine/S_AbstractPlayer.h"
#include "engine/match/gameMode/S_AbstractGameMode.h"

namespace fuselo {

/// A race to a number of kills, in which dead robots come back.
class S_KillMode : public S_AbstractGameMode {
public:
    explicit S_KillMode(S_GameController* game) : S_AbstractGameMode(game, "KillMode") {}

    void end() override {
        judgeByTarget();
        reliveDeadRobot();
    }

private:
    int standing(const S_AbstractPlayer& player) const override { return player.killNum(); }
};

}  // namespace fuselo
