#pragma once

#include "foundation/data/GameResult.h"
#include "ui/MenuScreen.h"

namespace fuselo {

/// The end of a game, won or lost. It leads back to mode select with the menu choices reset.
class PlayerGameOver : public MenuScreen {
public:
    PlayerGameOver(Container* root, GameResult result, SoundManger& sound)
        : MenuScreen(root, sound), result_(result) {}

protected:
    void init() override;
    void initView() override;
    void initListener() override;

private:
    void nextHandler();

    GameResult result_;
};

/// Adds the players' totals to the end of a game, and submits the better one.
class GameOverUI : public PlayerGameOver {
public:
    GameOverUI(Container* root, int firstTotal, int secondTotal, GameResult result,
               SoundManger& sound)
        : PlayerGameOver(root, result, sound), firstTotal_(firstTotal), secondTotal_(secondTotal) {}

protected:
    void initData() override;

private:
    int firstTotal_;
    int secondTotal_;
};

}  // namespace fuselo
