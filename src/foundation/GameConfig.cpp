/*
 * Looks up the level bonus and the outfit scores, and supplies the start values of the settings
 * that can change during a run.
 */
#include "foundation/GameConfig.h"

#include "foundation/data/Difficulty.h"

namespace fuselo {

int GameConfig::DIFF_POINT(std::string_view difficulty) {
    constexpr std::array<std::pair<std::string_view, int>, 3> POINTS{
        {{Difficulty::EASY, 1000}, {Difficulty::NORMAL, 2000}, {Difficulty::HARD, 3000}}};
    for (const auto& [name, points] : POINTS) {
        if (name == difficulty) {
            return points;
        }
    }
    return 0;
}

std::optional<int> GameConfig::UNLOCK_SCORE(int index) {
    constexpr std::array SCORES{2500, 7200, 12000, 19200, 24000, 31200, 36000, 48000};
    // The index counts from 1, so 1 gives 2500 and 8 gives 48000; 0 and 9 give none.
    if (index < 1 || index > std::ssize(SCORES)) {
        return std::nullopt;
    }
    return SCORES[static_cast<std::size_t>(index - 1)];
}

void GameConfig::restore() {
    RENDER_MODE = RenderMode::GLINT;
    ASSET_SCALE = 2;
    STAGE = nullptr;
    DEFAULT_QUALITY = "high";
}

}  // namespace fuselo
