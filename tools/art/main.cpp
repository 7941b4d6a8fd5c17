/*
 * Turns a command line into one action on the art library. Options are first split from the
 * command words, which may stand in any order, and the verb is then matched together with its
 * exact number of arguments. Pictures and sheets are built in memory and written at the end.
 * Failures travel as exceptions to the entry point, which prints the reason and returns 1, while a
 * command that matches nothing prints the usage and returns 2.
 */
#include <iostream>

#include "ArtCheck.h"
#include "ContactSheet.h"
#include "platform/art/ArtIndex.h"
#include "platform/art/Library.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/host/HeadlessHost.h"
#include "platform/sound/Sound.h"

namespace {

using namespace fuselo;

constexpr std::string_view USAGE =
    "usage: fuselo-art [--scale N] [--back RRGGBB] [--assets DIR] [--legacy] COMMAND\n"
    "  list | check | sheet NAME FILE.png | frame NAME N FILE.png\n"
    "  drawings SHEET FILE.png | arrange FILE.svg\n";

struct Options {
    std::optional<double> scale;
    Rgb background = 0xDDE6D5;
    bool legacy = false;
    std::vector<std::string> command;
};

// An option without its value counts as a command word: `list --scale` gives two words, matches no
// verb and ends in the usage.
Options readOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const bool hasValue = std::next(argument) != arguments.end();
        if (*argument == "--scale" && hasValue) {
            options.scale = std::stod(*++argument);
        } else if (*argument == "--back" && hasValue) {
            // Base 16, so `FF0000` is read as 0xFF0000. Text without a leading hex digit throws,
            // as a bad scale does.
            options.background = std::stoul(*++argument, nullptr, 16);
        } else if (*argument == "--assets" && hasValue) {
            // Takes effect while the options are still being read, and so before the command first
            // asks for the library.
            setAssetFolder(*++argument);
        } else if (*argument == "--legacy") {
            options.legacy = true;
        } else {
            options.command.push_back(*argument);
        }
    }
    return options;
}

void write(const std::string& path, const std::string& content) {
    if (!writeFileSafely(path, content)) {
        throw DataError(path, 0, "the file cannot be written");
    }
}

void list() {
    const auto print = [](std::string_view kind, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            std::cout << kind << ' ' << name << '\n';
        }
    };
    print("symbol", theLibrary().index().symbolNames());
    print("symbol", theLibrary().index().bitmapNames());
    print("armature", theLibrary().index().armatureNames());
    print("sound", theSounds().names());
}

// Faults go to the error stream and their number to standard output. The exit code is 1 as soon as
// there is one fault.
int check() {
    const auto faults = checkArt();
    for (const std::string& fault : faults) {
        std::cerr << fault << '\n';
    }
    std::cout << faults.size() << " faults in the art\n";
    return faults.empty() ? 0 : 1;
}

// Reads the second command word unchecked, so the caller must have matched the argument count.
Ref<Bitmap> contactSheet(const Options& options) {
    const std::string& name = options.command[1];
    ArtIndex& index = theLibrary().index();
    ContactSheet sheet(options.scale, options.background);
    if (options.command[0] == "drawings") {
        if (!index.sheet(name)) {
            throw LookupError(concat("there is no sheet '", name, "'"));
        }
        sheet.addDrawings(*index.sheet(name));
    } else if (index.bitmapPath(name)) {
        // A bitmap goes out as it is, so scale and background have no effect on it.
        return theLibrary().createBitmap(name);
    } else if (!index.hasSymbol(name) && index.armature(name)) {
        // A symbol wins over an armature of the same name.
        sheet.addArmature(name);
    } else {
        sheet.addSymbol(name);
    }
    return sheet.picture();
}

int run(const Options& options) {
    const HeadlessHost host;
    const auto& command = options.command;
    // The count leaves out the verb: `sheet` with 2 arguments needs three words.
    const auto is = [&](std::string_view verb, std::size_t argumentCount) {
        return command.size() == argumentCount + 1 && command[0] == verb;
    };
    // Comes before the legacy folders are added, so `--legacy` does not change what is checked.
    if (is("check", 0)) {
        return check();
    }
    if (options.legacy) {
        theLibrary().addFolder(assetPath("legacy"));
        theSounds().addFolder(assetPath("legacy"));
    }
    if (is("list", 0)) {
        list();
    } else if (is("sheet", 2) || is("drawings", 2)) {
        write(command[2], contactSheet(options)->encodePng());
    } else if (is("frame", 3)) {
        const auto picture = framePicture(command[1], std::stoi(command[2]),
                                          options.scale.value_or(2), options.background);
        write(command[3], picture->encodePng());
    } else if (is("arrange", 1)) {
        // The new text is complete before the write begins, so the file can be both source and
        // target, and an exception while arranging leaves it as it was.
        write(command[1], arrangedSheet(command[1]));
    } else {
        std::cerr << USAGE;
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    try {
        return run(readOptions({arguments + 1, arguments + argumentCount}));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
