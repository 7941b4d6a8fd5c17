#pragma once

#include "engine/match/gameMode/S_AbstractGameMode.h"

namespace fuselo {

class S_BombCreater;

/// Survival under waves of sky bombs. Each death costs a point of the player's stock, and the side
/// that runs out of points has lost.
class S_SoccerMode : public S_AbstractGameMode {
public:
    explicit S_SoccerMode(S_GameController* game) : S_AbstractGameMode(game, "SoccerMode") {}

    void init() override;
    void reInit() override;
    void dispose() override;
    void mapLoadOver() override;
    void timePassed(int seconds) override;
    void end() override;
    void judge() override;

private:
    int modeBonus(const S_AbstractPlayer& player, bool won) const override;
    bool hasKillBonus() const override { return true; }

    Weak<S_BombCreater> creater_;
    int secondsSinceWave_ = 0;
};

}  // namespace fuselo
