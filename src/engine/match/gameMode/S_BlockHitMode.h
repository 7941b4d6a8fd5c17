#pragma once

#include "engine/match/gameMode/S_AbstractGameMode.h"
#include "foundation/data/Cell.h"

namespace fuselo {

/// The coin hunt: treasure boxes appear in waves, and the first to hold ten coins decides the
/// level. A robot that dies scatters up to two of them.
class S_BlockHitMode : public S_AbstractGameMode {
public:
    explicit S_BlockHitMode(S_GameController* game) : S_AbstractGameMode(game, "BlockHitMode") {}

    void init() override;
    void mapLoadOver() override;
    void timePassed(int seconds) override;
    void end() override;

    /// A coin has been taken.
    void judgeWin();

private:
    std::vector<Cell> drawFreeCells(int count) const;
    void createWave();
    void scatterCoins(S_AbstractPlayer& player);

    int boxBornSeconds_ = 0;
    int blockCreateSeconds_ = 0;
    double coinPt_ = 0;
    double bombPt_ = 0;
    double superBombPt_ = 0;
};

}  // namespace fuselo
