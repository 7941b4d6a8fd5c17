#pragma once

#include "foundation/data/GameResult.h"
#include "ui/MenuScreen.h"

namespace fuselo {

class S_GameController;

/// What a level's result screen is apart from its players: the verdict, the captions of the mode,
/// and the way on, which is the next level, the same one again, or the end of the game.
class PlayerScoreUI : public MenuScreen {
public:
    PlayerScoreUI(Container* root, GameResult result, S_GameController* game, SoundManger& sound);

protected:
    void init() override;
    void initView() override;
    void initListener() override;
    void delView() override;

    bool isWon() const {
        return result_ == GameResult::LEVEL_WIN || result_ == GameResult::GAME_WIN;
    }

    const GameResult result_;
    const Weak<S_GameController> game_;

private:
    void setdata();
    void setMode();
    void nextLevelFunc();
};

}  // namespace fuselo
