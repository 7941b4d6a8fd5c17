#pragma once

#include "legacy/gameengine/gameMode/AbstractGameMode.h"

namespace fuselo::legacy {

/// A flag wanders over the arena, and the first player with enough captures decides the level.
class GreenZoneMode : public AbstractGameMode {
public:
    explicit GreenZoneMode(Game* game) : AbstractGameMode(game, "GreenZoneMode") {}

    void mapLoadOver() override;
    void timePassed(int seconds) override;
    void end() override { reliveDeadPlayer(); }
    void judge() override { judgeTarget(); }
};

}  // namespace fuselo::legacy
