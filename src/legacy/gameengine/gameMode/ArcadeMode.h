#pragma once

#include "legacy/gameengine/gameMode/AbstractGameMode.h"

namespace fuselo::legacy {

/// The last side standing wins. A dead robot stays out, and the computer robots hunt only humans.
class ArcadeMode : public AbstractGameMode {
public:
    explicit ArcadeMode(Game* game) : AbstractGameMode(game, "ArcadeMode") {}

    void init() override;
    void mapLoadOver() override { shieldBeginners(); }
    void timePassed(int seconds) override;
    void end() override;
    void judgeHandler() override;

protected:
    int measure(const AbstractPlayer& player) const override;
};

}  // namespace fuselo::legacy
