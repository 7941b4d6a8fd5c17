#pragma once

#include "legacy/gameengine/gameMode/AbstractGameMode.h"

namespace fuselo::legacy {

/// Treasure boxes keep appearing, and the first player to hold ten coins decides the level. Every
/// death costs a life.
class BlockHitMode : public AbstractGameMode {
public:
    explicit BlockHitMode(Game* game) : AbstractGameMode(game, "BlockHitMode") {}

    void init() override;
    void mapLoadOver() override;
    void timePassed(int seconds) override;
    void end() override;

    /// A coin calls this once it has been counted.
    void judgeWin();

private:
    int blockCreateTime_ = 0;
};

}  // namespace fuselo::legacy
