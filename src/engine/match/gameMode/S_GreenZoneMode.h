#pragma once

#include "engine/match/gameMode/S_AbstractGameMode.h"

namespace fuselo {

/// A race to capture a number of flags, of which one stands at a time. Dead robots come back.
class S_GreenZoneMode : public S_AbstractGameMode {
public:
    explicit S_GreenZoneMode(S_GameController* game) : S_AbstractGameMode(game, "GreenZoneMode") {}

    void mapLoadOver() override;
    void judge() override { judgeByTarget(); }
    void end() override;
    void timePassed(int seconds) override { dropTimedProps(seconds); }

private:
    bool hasKillBonus() const override { return true; }
};

}  // namespace fuselo
