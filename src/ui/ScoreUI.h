#pragma once

#include <vector>

#include "ui/PlayerScoreUI.h"

namespace fuselo {

class UnlockTipScreen;

/// A level's result screen, with each human player's points and robot. Opening it pays the level's
/// points into the star balance and reports the level.
class ScoreUI : public PlayerScoreUI {
public:
    using PlayerScoreUI::PlayerScoreUI;

protected:
    void initView() override;
    void initListener() override;
    void initData() override;
    void delListener() override;
    void delView() override;

private:
    void showScores();
    void centreSinglePlayer();
    void addFigures();
    void payStars();
    void updateStar();
    void report() const;
    void dressUpHandle();
    void updateRobot();

    /// Player 1's is the shared puppet.
    std::vector<Ref<Clip>> figures_;
    Ref<UnlockTipScreen> dressUp_;
};

}  // namespace fuselo
