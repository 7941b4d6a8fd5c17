#pragma once

#include "legacy/gameengine/gameMode/AbstractGameMode.h"

namespace fuselo::legacy {

/// Every death costs a life. The level is lost with a human's last life, and won with the last life
/// of the last computer player.
class SoccerMode : public AbstractGameMode {
public:
    explicit SoccerMode(Game* game) : AbstractGameMode(game, "SoccerMode") {}

    void mapLoadOver() override;
    void timePassed(int seconds) override;
    void end() override;
    void judge() override;
};

}  // namespace fuselo::legacy
