#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/StartValues.h"

namespace fuselo {

class Clip;

/// What the player chose in the menus, and the values that the screens and the match pass to each
/// other. Every run begins with the start values again.
struct GameModel {
    /// Resets the menu choices, and nothing else.
    static void init();

    static int totalRobotsCount() { return playerCount + enermiesNum; }

    // The menu choices.
    static inline int playerCount;
    static inline std::string gameMode;
    static inline int enermiesNum;
    static inline int levels;
    static inline std::string stages;
    static inline std::string difficulty;
    static inline int currentLevel;

    /// "random" when each level of this game draws its own arena.
    static inline std::string playerChosStage;

    /// The human players' game totals; -1 until one is written.
    static inline std::array<int, 2> totalScore;

    // The character of each player slot, 0 to 7, and the humans' outfits, 1 to 3 or 0 for none.
    static inline int P1Robot;
    static inline int P2Robot;
    static inline int P3Robot;
    static inline int P4Robot;
    static inline int P1HatId;
    static inline int P2HatId;
    static inline int P1ClothId;
    static inline int P2ClothId;
    static inline int P1ExpId;
    static inline int P2ExpId;

    /// The dressed picture of the first player's character.
    static inline Ref<Clip> avatarRobot;

    // The key codes, 0 until the controls screen has copied them from its store.
    static inline int onePOneUpDate;
    static inline int onePOneLeftDate;
    static inline int onePOneDownDate;
    static inline int onePOneRightDate;
    static inline int onePOneBombDate;
    static inline int twoPOneUpDate;
    static inline int twoPOneLeftDate;
    static inline int twoPOneDownDate;
    static inline int twoPOneRightDate;
    static inline int twoPOneBombDate;
    static inline int twoPTwoUpDate;
    static inline int twoPTwoLeftDate;
    static inline int twoPTwoDownDate;
    static inline int twoPTwoRightDate;
    static inline int twoPTwoBombDate;

    /// The fifteen key codes in the order above, which is also that of their store.
    static std::array<int*, 15> keyCodes();

    /// The arenas that a random game has not yet drawn.
    static inline std::vector<std::string> stageArr;
    static inline std::string gameLostStages;
    static inline bool nightMode;
    static inline bool firstTimeInGame;

    /// The seconds that the level clock has counted.
    static inline int time;

    /// "high", "medium" or "low"; empty until a screen sets it.
    static inline std::string quality;

private:
    static void restore();
    static inline const StartValues startValues_{restore};
};

}  // namespace fuselo
