#pragma once

#include "legacy/gameengine/gameMode/AbstractGameMode.h"

namespace fuselo::legacy {

/// Every dead robot comes back, and the first player with enough kills decides the level.
class KillMode : public AbstractGameMode {
public:
    explicit KillMode(Game* game) : AbstractGameMode(game, "KillMode") {}

    void timePassed(int seconds) override;
    void end() override;

protected:
    int measure(const AbstractPlayer& player) const override;
    int ranking(const AbstractPlayer& player) const override;
};

}  // namespace fuselo::legacy
