#include <map>
#include <set>

#include "legacy/gameengine/ai/AIMatch.h"
#include "platform/core/FrameSignals.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace fuselo::legacy {
namespace {

struct Level {
    std::string mode;
    std::string arena;

    /// What some computer player must have done by the end.
    bool (*hasPlayed)(const AIPlayer& player, int cellsWalked);
};

void PrintTo(const Level& level, std::ostream* out) {
    *out << level.mode;
}

bool breaksBoxes(const AIPlayer& player, int) {
    return player.boxPoint() >= 50;
}

bool scores(const AIPlayer& player, int) {
    return player.scoreData() >= 3;
}

bool roams(const AIPlayer&, int cellsWalked) {
    return cellsWalked >= 25;
}

class EarlierModeByAI : public AIMatch, public testing::WithParamInterface<Level> {
protected:
    static std::vector<int> census() {
        return {pendingCalls(), perRun<FrameAudience>().count(Event::ENTER_FRAME),
                theStage().listenerCount()};
    }
};

// The human stands still. The four modes that make no computer players are given three, so that the
// AI meets their weapons, paint and rebuilt robots too.
TEST_P(EarlierModeByAI, IsPlayedDecidedAndLeavesNothingRunning) {
    const Level& level = GetParam();
    const std::vector<int> before = census();
    withAI = true;
    start(level.mode, level.arena, "hard");
    if (game->aiPlayers.empty()) {
        seat(1, {15, 1}, "020301");
        seat(2, {1, 13}, "010301");
        seat(3, {15, 13}, "060301");
    }

    std::map<const AIPlayer*, std::set<Cell>> walked;
    const auto isDecided = [&] {
        for (const AIPlayer* computer : game->aiPlayers) {
            if (computer->robot()) {
                walked[computer].insert(computer->robot()->view->cell());
            }
        }
        return game->gameOver;
    };
    ASSERT_TRUE(host.runUntil(isDecided, game->gameTime + 1));
    EXPECT_TRUE(std::ranges::any_of(game->aiPlayers, [&](const AIPlayer* computer) {
        return level.hasPlayed(*computer, static_cast<int>(walked[computer].size()));
    }));

    // The states' timers run on through the end of a level. They must be gone with the tear-down
    // itself, and not only when their owners are freed.
    host.runSeconds(3);
    game->dispose();
    EXPECT_EQ(census(), before);
}

INSTANTIATE_TEST_SUITE_P(
    , EarlierModeByAI,
    testing::Values(Level{"arcade", "Cinema", breaksBoxes}, Level{"kill", "Zoo", scores},
                    Level{"greenZone", "CandyFactory", scores},
                    Level{"blockHit", "BirthdayParty", scores},
                    Level{"soccer", "MagicLibrary", roams}, Level{"pacMan", "Zoo", roams},
                    Level{"water", "Cinema", roams}, Level{"speed", "MagicLibrary", roams},
                    Level{"collect", "LuxuryStores", breaksBoxes},
                    Level{"painting", "Cinema", scores}));

}  // namespace
}  // namespace fuselo::legacy
