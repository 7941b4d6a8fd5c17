#pragma once

#include "engine/match/gameMode/S_AbstractGameMode.h"

namespace fuselo {

/// The last side standing wins, and a dead robot stays out. When the time runs out, a lone player
/// has won by surviving; two players must outnumber the computer's robots.
class S_ArcadeMode : public S_AbstractGameMode {
public:
    explicit S_ArcadeMode(S_GameController* game) : S_AbstractGameMode(game, "ArcadeMode") {}

    void init() override;
    void mapLoadOver() override;
    void timePassed(int seconds) override { dropTimedProps(seconds); }
    void end() override;

private:
    bool winsOnTime() const override;
    int modeBonus(const S_AbstractPlayer& player, bool won) const override;
};

}  // namespace fuselo
