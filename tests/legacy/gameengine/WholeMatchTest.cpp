/*
 * Plays whole matches from the first frame to the return to the menu. The first test holds
 * arbitrary keys for two players until the match is decided, then compares counts of timers,
 * tweens, listeners and display children with those taken before the start. It runs once for each
 * listed choice of mode, arena, difficulty and number of players. The second test goes through the
 * script driver instead and reads the match back from the text of its state command.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "legacy/LegacyMatch.h"
#include "legacy/gameengine/AIPlayer.h"
#include "platform/core/Error.h"
#include "platform/core/FrameSignals.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"
#include "ui/UIManager.h"
#include "widgets/AbstractUI.h"
#include "widgets/UIEvent.h"

namespace fuselo::legacy {
namespace {

using testing::HasSubstr;

struct Choice {
    std::string mode;
    std::string arena;
    std::string difficulty;
    int players;
};

// GoogleTest finds this function by the type of its argument, so it has to stay in the namespace
// of Choice. It makes listings and failures say "arcade_Zoo" instead of showing raw bytes.
void PrintTo(const Choice& choice, std::ostream* out) {
    *out << choice.mode << '_' << choice.arena;
}

class EarlierWholeMatch : public LegacyMatch, public testing::WithParamInterface<Choice> {
protected:
    /// Everything that a match could leave running.
    std::vector<int> census() const {
        // Two results are compared as a whole, so a failure shows the culprit by its position:
        // index 0 is the timers, index 1 the tweens, and the last one the children of the main
        // clip.
        return {perRun<TimerQueue>().runningCount(),
                tweens().activeCount(),
                perRun<FrameAudience>().count(Event::ENTER_FRAME),
                perRun<FrameAudience>().count(Event::RENDER),
                theStage().listenerCount(),
                screens->uiContainer()->listenerCount(),
                screens->uiContainer()->numChildren(),
                screens->mainMC()->numChildren()};
    }

    /// Holds one key of each player for a moment, and now and then pauses.
    void playAMoment() {
        const int first = std::array<int, 5>{'W', 'A', 'S', 'D', Key::SPACE}[whim_.index(5)];
        const int second =
            std::array{Key::UP, Key::LEFT, Key::DOWN, Key::RIGHT, Key::ENTER}[whim_.index(5)];
        theInput().keyDown(first);
        // The second key is held for 4 to 28 frames, and the first stays down throughout, so that
        // both players act at once.
        hold(second, 4 + whim_.index(25));
        theInput().keyUp(first);
        if (whim_.real() < 0.03) {
            press('P');
            frames(30);
            press(Key::SPACE);
        }
    }

    Random whim_;
};

TEST_P(EarlierWholeMatch, IsPlayedDecidedAndTakenDownWithoutATrace) {
    const auto& [mode, arena, difficulty, players] = GetParam();
    // The main menu would bring timers and listeners of its own.
    screens->uiContainer()->removeEventListenersOf(screens.get());
    // The count follows the removal above, because the listeners of the container are part of it.
    const auto before = census();
    withAI = true;
    start(mode, arena, difficulty, players);

    // The pointers serve only as identities here. A player that moved once stays in the set, even
    // if its robot dies later.
    std::set<const AbstractPlayer*> movers;
    for (int moment = 0; !game->gameOver; ++moment) {
        // This bounds the loop, so that a match nobody can decide fails instead of running on.
        ASSERT_LT(moment, 2000);
        playAMoment();
        for (const AbstractRobot* walker : game->robots) {
            ASSERT_FALSE(Map::isOutOfScene(walker->view->cell()));
            // Standing anywhere but on the corner of the starting cell proves that the robot has
            // walked.
            if (walker->view->position() != cornerOf(walker->player->robotPos())) {
                movers.insert(walker->player);
            }
        }
    }
    EXPECT_EQ(movers.size(), game->players.size()) << "every player, human or not, has played";
    host.runSeconds(4);
    EXPECT_THAT(takeSounds(), testing::Contains(testing::AnyOf("levelComplete", "levelFailed")));

    // A weak reference does not keep the map alive, so it is empty at the end only if nobody else
    // still holds the map.
    const Weak<Map> map = game->map;
    press('P');
    AbstractUI::openScreens().back()->dispatchEvent(UIEvent::MAIN_MENU);
    frames(1);
    EXPECT_EQ(census(), before);
    EXPECT_FALSE(map);
    // This comes after the checks, so that its clearing up cannot hide what the way back to the
    // menu left behind.
    game->dispose();
}

// Each of the ten modes appears once, with arena, difficulty and players varied along the way. The
// prefix is empty, so tests are told apart by position alone, and an entry put in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(, EarlierWholeMatch,
                         testing::Values(Choice{"arcade", "Zoo", "easy", 2},
                                         Choice{"kill", "CandyFactory", "hard", 1},
                                         Choice{"greenZone", "MagicLibrary", "normal", 2},
                                         Choice{"blockHit", "Cinema", "normal", 1},
                                         Choice{"soccer", "BirthdayParty", "easy", 1},
                                         Choice{"pacMan", "LuxuryStores", "easy", 1},
                                         Choice{"water", "BirthdayParty", "normal", 2},
                                         Choice{"speed", "LuxuryStores", "hard", 2},
                                         Choice{"collect", "CandyFactory", "normal", 2},
                                         Choice{"painting", "Zoo", "normal", 2}));

TEST(EarlierMatchDriven, AnswersKeysAndStateAndLeadsBackToTheMenu) {
    drive::Driver driver;
    // The driver is shared by the calls, so a later script goes on where the earlier one stopped.
    const auto run = [&driver](const std::string& text) {
        std::istringstream script(text);
        std::ostringstream output;
        drive::runScript(driver, script, output);
        return output.str();
    };
    EXPECT_THROW(run("legacy kill Farm easy 1"), Error);

    // The second match takes the place of the first, and a single interface must be left on
    // screen. The tap on SPACE lays the bomb that the state lists in {1, 1}.
    const std::string state =
        run("legacy water Zoo easy 2\n"
            "legacy arcade Cinema normal 1\n"
            "key tap SPACE\n"
            "state");
    EXPECT_THAT(state, HasSubstr(R"("screens":["UI_interface"])"));
    EXPECT_THAT(state, HasSubstr(R"("mode":"arcade","arena":"Cinema")"));
    EXPECT_THAT(state, HasSubstr(R"("bombs":[[1,1])"));

    EXPECT_THAT(run("key tap P\nclick mainMenuBtn\nuntil Art_UI_MainScreen\nstate"),
                HasSubstr(R"("match":null)"));
    EXPECT_EQ(driver.legacyGame(), nullptr);
}

}  // namespace
}  // namespace fuselo::legacy
