// Plays seeded levels without a window and prints how the computer robots did; see docs/ai.md.

#include <algorithm>
#include <cstdio>

#include "LevelWatch.h"
#include "engine/gameEngine/ai/Autoplay.h"
#include "foundation/data/GameStage.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"

namespace {

using namespace fuselo;
using tune::Figures;

// Doubles as the message of the argument errors thrown below, which main prints before it returns
// 1.
constexpr const char* USAGE =
    "usage: fuselo-tune [--modes A,B] [--trials A,B] [--arenas A,B] [--levels N] [--seed N]\n"
    "                   [--log yes] [--pictures FOLDER] [--assets FOLDER]\n"
    "trials: idle-easy idle-hard auto-easy auto-hard";

/// The human either does nothing among three robots, or is autoplayed against one.
struct Trial {
    // Matched against the values of --trials, and also part of the log lines and picture names.
    std::string_view name;
    const char* difficulty;
    int enemies;
    bool autoplayed;
};

constexpr Trial TRIALS[] = {{"idle-easy", "easy", 3, false},
                            {"idle-hard", "hard", 3, false},
                            {"auto-easy", "easy", 1, true},
                            {"auto-hard", "hard", 1, true}};

// The defaults give 5 modes times 4 trials, so 20 rows of 27 levels each.
struct Options {
    std::vector<std::string> modes{"arcade", "kill", "soccer", "greenZone", "blockHit"};
    std::vector<Trial> trials{std::begin(TRIALS), std::end(TRIALS)};
    std::vector<std::string> arenas{GameStage::PLAYABLE.begin(), GameStage::PLAYABLE.end()};
    int levels = 27;
    int firstSeed = 1;
    bool log = false;
    std::string pictureFolder;
};

// Takes 1 to 1e9 and drops any fraction, so 2.7 becomes 2. The lower bound keeps printRow from
// dividing by zero levels. The upper one keeps the highest seed, 1e9 + 1e9 - 1, within a 32-bit
// int.
int countIn(const std::string& text) {
    const std::optional<double> value = parseNumber(text);
    if (!value || *value < 1 || *value > 1e9) {
        throw ArgumentError(USAGE);
    }
    return static_cast<int>(*value);
}

Trial trialNamed(const std::string& name) {
    const Trial* found = std::ranges::find(TRIALS, name, &Trial::name);
    if (found == std::end(TRIALS)) {
        throw ArgumentError(USAGE);
    }
    return *found;
}

void setOption(Options& options, const std::string& name, const std::string& value) {
    if (name == "--modes") {
        options.modes = split(value, ',');
    } else if (name == "--arenas" && !value.empty()) {
        options.arenas = split(value, ',');
    } else if (name == "--trials") {
        // The list starts out with all trials, so it is emptied first; otherwise the named ones
        // would be added to the defaults.
        options.trials.clear();
        std::ranges::transform(split(value, ','), std::back_inserter(options.trials), trialNamed);
    } else if (name == "--levels") {
        options.levels = countIn(value);
    } else if (name == "--seed") {
        options.firstSeed = countIn(value);
    } else if (name == "--log") {
        options.log = value == "yes";
    } else if (name == "--pictures") {
        options.pictureFolder = value;
    } else if (name == "--assets") {
        // Takes effect at once instead of being kept in the options, so it is set before the first
        // level is built.
        setAssetFolder(value);
    } else {
        throw ArgumentError(USAGE);
    }
}

Options readOptions(const std::vector<std::string>& arguments) {
    // Options come in pairs of name and value. An even count is what makes index + 1 below a valid
    // place.
    if (arguments.size() % 2 != 0) {
        throw ArgumentError(USAGE);
    }
    Options options;
    for (std::size_t index = 0; index < arguments.size(); index += 2) {
        setOption(options, arguments[index], arguments[index + 1]);
    }
    return options;
}

Figures playLevel(const Options& options, const std::string& mode, const Trial& trial, int seed) {
    // The seed alone picks the arena, so a given seed is played in the same arena in every mode
    // and trial. With 4 arenas, seeds 1, 2, 3 and 4 take places 1, 2, 3 and 0 of the list.
    const std::string& arena = options.arenas[seed % options.arenas.size()];
    MatchFixture match({.mode = mode,
                        .arena = arena,
                        .difficulty = trial.difficulty,
                        .enemies = trial.enemies,
                        .ai = true,
                        .seed = static_cast<std::uint64_t>(seed)});
    // Called for the idle trials as well, with false, and before watchLevel plays the first frame.
    autoplay(match.game(), trial.autoplayed);

    const std::string name = concat(mode, "_", trial.name, "_", arena, "_", std::to_string(seed));
    const bool takesPictures = !options.pictureFolder.empty();
    // An empty prefix tells watchLevel to save no pictures. Otherwise it appends the second, so
    // the first file name ends in "_3.png".
    Figures figures =
        tune::watchLevel(match, takesPictures ? concat(options.pictureFolder, "/", name, "_") : "");
    if (options.log) {
        std::printf("  %s: %s after %d s%s\n", name.c_str(), figures.won ? "won" : "not won",
                    figures.seconds, figures.timeOuts ? ", time-out" : "");
        // This is the only place where remarks are printed, because the sum over the levels does
        // not carry them.
        for (const std::string& remark : figures.remarks) {
            std::printf("  %s: a robot %s\n", name.c_str(), remark.c_str());
        }
    }
    return figures;
}

double percent(int part, int whole) {
    // A whole of 0 is taken as 1 and yields 0%, as happens to the left corner column when every
    // level ended before a robot was judged.
    return 100.0 * part / std::max(whole, 1);
}

// Column widths must match the header line in main. Seconds are the average per level, rounded
// down. Left corner is a share of the starters and own bomb a share of all robots, while stalled
// is a plain count.
void printRow(const std::string& mode, const Trial& trial, const Figures& sum) {
    std::printf("%-10s %-10s %6d %7d %4.0f%% %11.0f%% %7.0f%% %10.1f%% %7d %7.0f%%\n", mode.c_str(),
                std::string(trial.name).c_str(), sum.levels, sum.seconds / sum.levels,
                percent(sum.won, sum.levels), percent(sum.lostInTime, sum.levels),
                percent(sum.timeOuts, sum.levels), percent(sum.leftCorner, sum.starters),
                sum.stalled, percent(sum.killedByOwnBomb, sum.robots));
    // Shows each finished row at once even when the output goes to a file or a pipe, as the next
    // row may take long.
    std::fflush(stdout);
}

}  // namespace

int main(int argumentCount, char** arguments) {
    try {
        const Options options = readOptions({arguments + 1, arguments + argumentCount});
        std::puts(
            "mode       trial      levels seconds   won lost in time time-out left corner "
            "stalled own bomb");
        for (const std::string& mode : options.modes) {
            for (const Trial& trial : options.trials) {
                Figures sum;
                for (int level = 0; level < options.levels; ++level) {
                    // Each row runs through the same seeds, 1 to 27 by default, so rows differ by
                    // mode and trial and not by the seeds drawn.
                    sum += playLevel(options, mode, trial, options.firstSeed + level);
                }
                printRow(mode, trial, sum);
            }
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
