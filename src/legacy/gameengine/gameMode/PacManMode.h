#pragma once

#include "legacy/gameengine/gameMode/AbstractGameMode.h"

namespace fuselo::legacy {

/// The humans clear a maze of its coins while the computer robots hunt them. One human's death
/// loses the level.
class PacManMode : public AbstractGameMode {
public:
    explicit PacManMode(Game* game) : AbstractGameMode(game, "PacManMode") {}

    void init() override;
    void mapLoadOver() override;
    void timePassed(int seconds) override;
    void end() override;

    /// The coins eaten or destroyed in this level. The first human's score shows them.
    int eatNum() const;
    void setEatNum(int count);
    int coinTotal() const { return coinTotal_; }

    /// A coin calls this once it has been counted.
    void judgeWin();

protected:
    int measure(const AbstractPlayer& player) const override;

private:
    int coinTotal_ = 0;
};

}  // namespace fuselo::legacy
