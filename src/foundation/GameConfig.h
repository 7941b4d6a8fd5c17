#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/data/Cell.h"
#include "foundation/tool/RenderMode.h"
#include "platform/core/StartValues.h"

namespace fuselo {

class Stage;

/// The game's fixed numbers, and the few settings that start-up decides. Positions are pixels of
/// the 700 by 510 view.
struct GameConfig {
    using SpawnCells = std::array<Cell, 4>;

    static constexpr int MAP_WIDTH = 17;
    static constexpr int MAP_HEIGHT = 15;
    static constexpr int GRID_SIZE = 30;

    /// What a grid object adds to its position to place its display container.
    static constexpr int EXCURSION_X = 183;
    static constexpr int EXCURSION_Y = 40;

    /// Where the match view stands on the screen.
    static constexpr int GAME_STAGE_X = 160;
    static constexpr int GAME_STAGE_Y = 0;

    /// Taken in this order by the human players and then the computer robots.
    static constexpr SpawnCells ROBOT_ARCADE_POSITION{{{1, 1}, {15, 1}, {1, 13}, {15, 13}}};
    static constexpr SpawnCells ROBOT_KILL_POSITION = ROBOT_ARCADE_POSITION;
    static constexpr SpawnCells ROBOT_WATER_POSITION = ROBOT_ARCADE_POSITION;
    static constexpr SpawnCells ROBOT_COLLECT_POSITION = ROBOT_ARCADE_POSITION;
    static constexpr SpawnCells ROBOT_PAINTING_POSITION = ROBOT_ARCADE_POSITION;
    static constexpr SpawnCells ROBOT_SPEED_POSITION{{{1, 1}, {1, 1}, {2, 1}, {2, 1}}};

    static constexpr int PROP_POINT = 100;
    static constexpr int BOX_POINT = 10;
    static constexpr int ROBOT_POINT = 100;

    /// The bonus for a level won at that difficulty; 0 for any other name.
    static int DIFF_POINT(std::string_view difficulty);

    static constexpr int MAX_BOMB_POWER = 5;
    static constexpr int MAX_BOMB_ALLOW = 9;

    /// The characters, and the outfits of each kind that one of them has.
    static constexpr int TOTAL_ROBOT = 8;
    static constexpr int TOTAL_ROBOT_CONSUME = 3;

    /// The status panels, by player slot.
    static constexpr std::array<double, 4> ROBOT_UI_X{24, 24, 24, 24};
    static constexpr std::array<double, 4> ROBOT_UI_Y{21, 116, 211, 308};

    /// The score figure of outfit slot 1 to 8; none for any other index.
    static std::optional<int> UNLOCK_SCORE(int index);

    /// The name of the store that holds the key bindings.
    static constexpr std::string_view GAME_NAME = "Fuselo_5";
    static constexpr bool CHEAT_UNLOCK_ALL_CLOTHES = false;
    static constexpr double WATER_SPEED = 8;

    /// "glint" at scale 2 until the GPU probe finds no hardware; then "native" at scale 1.
    static inline std::string RENDER_MODE;
    static inline int ASSET_SCALE;

    /// Null until the game data is ready.
    static inline Stage* STAGE;
    static inline std::string DEFAULT_QUALITY;

private:
    static void restore();
    static inline const StartValues startValues_{restore};
};

}  // namespace fuselo
