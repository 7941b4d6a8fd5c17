/*
 * Sets up a driver from the command line and runs one script through it, from a file or else from
 * standard input. The options are read first, so a wrong one ends the program before a driver
 * exists. Answers go to standard output and errors to standard error, with exit status 1 after a
 * failure.
 */
#include <iostream>
#include <sstream>

#include "drive/Driver.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"

namespace {

using namespace fuselo;

constexpr const char* USAGE =
    "usage: fuselo-drive [--seed N] [--renderer native|gpu] [--size WxH] [--data DIR] "
    "[--language CODE] [SCRIPT]";

struct Options {
    HeadlessOptions host;
    std::optional<Point> size;
    std::string script;
};

double numberWithin(std::string_view text, double least, double most) {
    const auto value = parseNumber(text);
    if (!value || *value < least || *value > most) {
        throw ArgumentError(USAGE);
    }
    return *value;
}

// A known name with a value that does not fit falls through to the usage error, as an unknown name
// does. `800x600` splits into two sides; `800` gives only one and is refused.
void setOption(Options& options, const std::string& name, const std::string& value) {
    const auto sides = split(value, 'x');
    if (name == "--seed") {
        // The upper limit, 2 to the power of 63, fits the unsigned type, so the cast is well
        // defined.
        options.host.seed = static_cast<std::uint64_t>(numberWithin(value, 0, 0x1p63));
    } else if (name == "--renderer" && (value == "native" || value == "gpu")) {
        options.host.gpu = value == "gpu";
    } else if (name == "--size" && sides.size() == 2) {
        options.size = Point{numberWithin(sides[0], 1, 8000), numberWithin(sides[1], 1, 8000)};
    } else if (name == "--data") {
        options.host.dataFolder = value;
    } else if (name == "--language") {
        options.host.language = value;
    } else {
        throw ArgumentError(USAGE);
    }
}

Options readOptions(const std::vector<std::string>& arguments) {
    Options options;
    // Steps over name and value together, so only the last word can stand alone. In `--seed 7
    // run.txt`, index 0 takes the pair and index 2 the script.
    for (std::size_t index = 0; index < arguments.size(); index += 2) {
        if (index + 1 < arguments.size()) {
            setOption(options, arguments[index], arguments[index + 1]);
        } else if (arguments[index].starts_with('-')) {
            throw ArgumentError(USAGE);
        } else {
            options.script = arguments[index];
        }
    }
    return options;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    try {
        const Options options = readOptions({arguments + 1, arguments + argumentCount});
        std::istringstream file(options.script.empty() ? std::string() : readFile(options.script));
        drive::Driver driver(options.host, options.size);
        drive::runScript(driver, options.script.empty() ? std::cin : file, std::cout);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
