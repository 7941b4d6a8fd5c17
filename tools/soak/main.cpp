/*
 * Reads the command line, picks the trials and hands them to the runner. The exit status is 0 only
 * when no trial failed; wrong arguments and unknown names end with a message and status 1.
 */
#include <algorithm>
#include <iostream>
#include <thread>

#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "soak/Runner.h"
#include "soak/Trials.h"

namespace {

using namespace fuselo;

constexpr const char* USAGE = "usage: fuselo-soak [--seed N] [--jobs N] [slice | NAME...]";

struct Options {
    std::uint64_t seed = 1;
    soak::RunnerOptions runner{static_cast<int>(std::max(1U, std::thread::hardware_concurrency()))};
    std::vector<std::string> names;
};

Options readOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (auto word = arguments.begin(); word != arguments.end(); ++word) {
        // Moves the loop's own iterator on to the value, so the loop continues behind it. A
        // missing value throws here, before the iterator could pass the end. The upper bound keeps
        // the cast within `int`.
        const auto count = [&] {
            const auto value = ++word == arguments.end() ? std::nullopt : parseNumber(*word);
            if (!value || *value < 1 || *value > 1e9) {
                throw ArgumentError(USAGE);
            }
            return static_cast<int>(*value);
        };
        if (*word == "--seed") {
            options.seed = count();
        } else if (*word == "--jobs") {
            options.runner.jobs = count();
        } else {
            options.names.push_back(*word);
        }
    }
    return options;
}

std::vector<soak::Trial> chooseTrials(const Options& options) {
    // "slice" has this meaning only when it stands alone; beside other names it is looked up like
    // them.
    if (options.names == std::vector<std::string>{"slice"}) {
        return soak::sliceOfSoak(options.seed);
    }
    std::vector<soak::Trial> trials = soak::fullSoak(options.seed);
    const auto isNamed = [](const soak::Trial& trial, const std::string& name) {
        // The added spaces make whole words match: "monkey 1" finds that trial but not "monkey
        // 10", and "gpu" finds all that begin with that word.
        return (trial.name + " ").starts_with(name + " ");
    };
    for (const std::string& name : options.names) {
        if (std::ranges::none_of(trials, [&](const auto& trial) { return isNamed(trial, name); })) {
            throw ArgumentError(concat("no trial is named '", name, "'\n", USAGE));
        }
    }
    // Trials are dropped after seeding, so a chosen one runs with the same seed as in the full
    // soak.
    std::erase_if(trials, [&](const soak::Trial& trial) {
        return !options.names.empty() && std::ranges::none_of(options.names, [&](const auto& name) {
            return isNamed(trial, name);
        });
    });
    return trials;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    try {
        const Options options = readOptions({arguments + 1, arguments + argumentCount});
        return soak::runTrials(chooseTrials(options), options.runner, std::cout) == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
