#pragma once

namespace fuselo {

enum class GameResult {
    // How a level ended: won with levels to come or as the last, lost with lives left or none.
    LEVEL_WIN = 1,
    GAME_WIN = 2,
    LEVEL_RESTART = 3,
    GAME_OVER = 4,

    // Who has reached the level's target: nobody, a human player, a computer player.
    NONE_YET = -1,
    WIN = 10,
    LOSE = 11
};

}  // namespace fuselo
