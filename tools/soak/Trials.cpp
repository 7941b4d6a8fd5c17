/*
 * Composes the trials of the soak from small plays. A `Play` is a closure that sends commands to a
 * session; `painted` and `repeated` wrap another play, while `wholeGame` and `weighMemory` both go
 * through `playLevels`. The two public functions put such plays into a list with names and
 * options, and `seeded` numbers the list as the last step.
 */
#include "soak/Trials.h"

#include <array>
#include <limits>

#include <malloc.h>

#include "drive/Finder.h"
#include "engine/match/S_GameController.h"
#include "foundation/data/GameStage.h"
#include "platform/core/Error.h"
#include "platform/core/Process.h"
#include "platform/core/Strings.h"

#ifdef __SANITIZE_ADDRESS__
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace fuselo::soak {

namespace {

constexpr std::array MODES{"arcade", "kill", "greenZone", "soccer", "blockHit"};
constexpr std::array DIFFICULTIES{"easy", "normal", "hard"};

constexpr int MONKEY_TRIALS = 40;
constexpr int MONKEY_MINUTES = 30;
constexpr long MEMORY_GROWTH_PERCENT = 5;

/// No folder can be made here.
constexpr const char* UNWRITABLE_FOLDER = "/dev/null/fuselo";

using Play = std::function<void(Session&)>;

// Counts the bytes in use, including large blocks mapped on their own, and not those that were
// freed but kept by the allocator. The address sanitizer brings its own allocator, which has to be
// asked instead.
long heapKibibytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const auto heap = mallinfo2();
    return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
#endif
}

/// The arguments of `match` for every mode, arena, difficulty and number of players.
std::vector<std::string> everyMatch() {
    // Players change fastest, then difficulty, arena and mode, so each arena takes six matches in
    // a row. The steps in `fullSoak` build on this order.
    std::vector<std::string> matches;
    for (const char* mode : MODES) {
        for (const std::string_view arena : GameStage::PLAYABLE) {
            for (const char* difficulty : DIFFICULTIES) {
                for (const char* robots : {"1 3", "2 2"}) {
                    matches.push_back(concat(mode, " ", arena, " ", difficulty, " ", robots));
                }
            }
        }
    }
    return matches;
}

void playLevel(Session& session) {
    session.say("until Art_UI_Level_Complete 240");
}

/// Answers whether another level follows.
bool leaveResult(Session& session) {
    // The result screen shows one button or the other; whether a game exists after the click tells
    // if play goes on.
    session.say(drive::findShowing("nextLevelBtn") ? "click nextLevelBtn" : "click restartBtn");
    return drive::Driver::game() != nullptr;
}

void leaveLastScreen(Session& session) {
    for (const char* line : {"wait 1", "click nextBtn", "click back", "until Art_UI_MainScreen"}) {
        session.say(line);
    }
}

Play someSeconds(const std::string& match, int seconds) {
    return [match, seconds](Session& session) {
        session.say("autoplay on");
        session.say("match " + match);
        session.say("wait " + std::to_string(seconds));
    };
}

/// For two minutes in three the computer plays for the monkey, who could never win a game or the
/// stars for an outfit.
Play monkey(int minutes) {
    return [minutes](Session& session) {
        for (int minute = 0; minute < minutes; ++minute) {
            // Sends a command only when the mode changes: on in minute 0, nothing in minute 1, off
            // in minute 2, on again in minute 3.
            if (minute % 3 != 1) {
                session.say(minute % 3 == 0 ? "autoplay on" : "autoplay off");
            }
            session.say("monkey 60");
            // Adds the state to the session's output once a minute, which gives `repeat` something
            // to compare.
            session.say("state");
        }
    };
}

Play painted(const Play& play) {
    return [play](Session& session) {
        session.say("paint");
        play(session);
    };
}

Play repeated(const Play& play) {
    return [play](Session& session) {
        play(session);
        // Comes last, so that the script holds the whole play.
        session.repeat();
    };
}

/// Plays that many levels of a game, or until it ends, and goes back to the main menu. Answers how
/// many it played.
int playLevels(Session& session, const std::string& match, int most) {
    session.say("match " + match);
    for (int played = 1;; ++played) {
        playLevel(session);
        // The end of the game is checked before the limit, because a game that ends on its last
        // allowed level has to be left through its final screens.
        if (!leaveResult(session)) {
            leaveLastScreen(session);
            return played;
        }
        // The click in `leaveResult` has already begun another level, so that one is left through
        // the menu and not counted.
        if (played == most) {
            for (const char* line : {"wait 5", "key tap P", "click mainMenuBtn"}) {
                session.say(line);
            }
            return played;
        }
    }
}

Play wholeGame(const std::string& match) {
    return [match](Session& session) {
        session.say("autoplay on");
        // With this limit, in practice only the end of the game stops the play.
        playLevels(session, match, std::numeric_limits<int>::max());
    };
}

long weigh(Session& session, const std::string& when) {
    // The host's list of played sounds would count too.
    session.say("state");
    session.say("wait 1");
    session.tally()["MiB resident " + when] = residentMebibytes();
    // The heap is what gets compared; the resident size is just noted in the tally.
    return session.tally()["KiB of heap " + when] = heapKibibytes();
}

/// Symbols are read when they are first shown and then kept, so the first ten levels visit every
/// mode and arena. Longer games on random arenas follow.
void weighMemory(Session& session) {
    // Game 7 gets mode 7 % 5 = 2, "greenZone", and difficulty 7 % 3 = 1, "normal". As 5 and 3
    // share no factor, 15 games in a row meet every pair.
    const auto match = [](std::size_t game, std::string_view arena) {
        return concat(MODES.at(game % MODES.size()), " ", arena, " ",
                      DIFFICULTIES.at(game % DIFFICULTIES.size()), " 1 3");
    };
    session.say("autoplay on");
    for (std::size_t game = 0; game < 10; ++game) {
        playLevels(session, match(game, GameStage::PLAYABLE.at(game % GameStage::PLAYABLE.size())),
                   1);
    }
    const long early = weigh(session, "after 10 levels");
    for (int game = 0, left = 90; left > 0; ++game) {
        // A game may end early, so the levels really played are subtracted. Passing `left` as the
        // limit makes the sum come out at exactly 90.
        left -= playLevels(session, match(game, GameStage::RANDOM_STAGE), left);
    }
    const long late = weigh(session, "after 100 levels");
    // Whole numbers suffice: from 100000 KiB the heap may grow to 105000, and 105001 fails.
    if (late * 100 > early * (100 + MEMORY_GROWTH_PERCENT)) {
        throw Error(concat("the heap grew from ", std::to_string(early), " KiB after 10 levels to ",
                           std::to_string(late), " after 100"));
    }
}

std::vector<Trial> seeded(std::vector<Trial> trials, std::uint64_t seed) {
    // Seed 2 gives 2000, 2001 and so on, so neighbouring seeds share none while a list has at most
    // 1000 trials. A trial's seed depends on its place: inserting one shifts the seeds of all that
    // follow.
    seed *= 1000;
    for (Trial& trial : trials) {
        trial.options.seed = seed++;
    }
    return trials;
}

}  // namespace

std::vector<Trial> fullSoak(std::uint64_t seed) {
    const std::vector<std::string> matches = everyMatch();
    std::vector<Trial> trials{{"memory", {}, weighMemory}};
    for (const bool gpu : {false, true}) {
        const std::string path = gpu ? "gpu " : "native ";
        trials.push_back({"painted " + path + "monkey", {.gpu = gpu}, painted(monkey(3))});
        // The step leads through all modes, arenas and difficulties.
        for (std::size_t index = gpu ? 4 : 0; index < matches.size(); index += 31) {
            trials.push_back({"painted " + path + matches[index],
                              {.gpu = gpu},
                              painted(someSeconds(matches[index], 40))});
        }
    }
    for (int number = 1; number <= MONKEY_TRIALS; ++number) {
        // Every fourth monkey uses the GPU. Numbers 5, 15, 25 and 35 get the folder that cannot be
        // made, and being odd they all run natively.
        const HeadlessOptions options{.gpu = number % 4 == 0,
                                      .dataFolder = number % 10 == 5 ? UNWRITABLE_FOLDER : ""};
        trials.push_back({"monkey " + std::to_string(number), options, monkey(MONKEY_MINUTES)});
    }
    for (int number = 1; number <= 4; ++number) {
        trials.push_back(
            {"repeat " + std::to_string(number), {.gpu = number % 2 == 0}, repeated(monkey(10))});
    }
    for (const std::string& match : matches) {
        trials.push_back({"native " + match, {}, wholeGame(match)});
    }
    // The GPU plays every eleventh match, where the native renderer plays them all.
    for (std::size_t index = 0; index < matches.size(); index += 11) {
        trials.push_back({"gpu " + matches[index], {.gpu = true}, wholeGame(matches[index])});
    }
    return seeded(std::move(trials), seed);
}

// Leaves out the memory trial. The first words of the names match those in `fullSoak`, so the
// tallies are grouped alike.
std::vector<Trial> sliceOfSoak(std::uint64_t seed) {
    return seeded({{"monkey", {}, monkey(15)},
                   {"repeat", {.gpu = true}, repeated(monkey(4))},
                   {"native", {}, wholeGame("kill Bathroom normal 2 2")},
                   {"gpu", {.gpu = true}, wholeGame("arcade PolarRegion hard 1 3")},
                   {"painted native", {}, painted(someSeconds("soccer Castle hard 1 3", 5))},
                   {"painted gpu", {.gpu = true}, painted(someSeconds("kill Toy hard 1 3", 5))}},
                  seed);
}

}  // namespace fuselo::soak
