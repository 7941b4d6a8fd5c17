/*
 * Runs a stream of commands against a driver, one line at a time and in order. A line is split
 * into words; the first word and the number of the others pick a row of a table, and the others
 * travel in a Call, whose accessors turn them into checked values. The row's function then acts on
 * the driver, the shared input or the stage. Any exception on the way gets the line's number and
 * text added and leaves the loop, so the first failure ends the script.
 */
#include <algorithm>
#include <istream>
#include <ostream>

#include "drive/Driver.h"
#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"

namespace fuselo::drive {

namespace {

constexpr double MAX_SIDE_PIXELS = 8000;
constexpr double MAX_SECONDS = 1e9;

/// One line of a script, with what it acts on.
struct Call {
    // Both ends of the range are allowed. The index is not checked here: a row of COMMANDS must
    // not read past its own argument count.
    double number(std::size_t index, double least, double most) const {
        const auto value = parseNumber(arguments[index]);
        if (!value || *value < least || *value > most) {
            throw ArgumentError(concat("'", arguments[index], "' is not a number from ",
                                       numberText(least), " to ", numberText(most)));
        }
        return *value;
    }

    // Drops any fraction after the range check, so 7.9 gives 7.
    int integer(std::size_t index, double least, double most) const {
        return static_cast<int>(number(index, least, most));
    }

    double seconds(std::size_t index) const { return number(index, 0, MAX_SECONDS); }

    Point point() const {
        return {number(0, -MAX_SIDE_PIXELS, MAX_SIDE_PIXELS),
                number(1, -MAX_SIDE_PIXELS, MAX_SIDE_PIXELS)};
    }

    bool isOn() const {
        if (arguments[0] != "on" && arguments[0] != "off") {
            throw ArgumentError("say 'on' or 'off'");
        }
        return arguments[0] == "on";
    }

    // Reads the second argument: first as a named key, then as a letter, then as a code from 1 to
    // 255. Case does not matter, so `a` gives 65, just as `65` does. A single digit is no letter:
    // `7` means code 7, not the character.
    int keyCode() const {
        static const std::vector<std::pair<std::string, int>> named{
            {"UP", Key::UP},       {"DOWN", Key::DOWN},   {"LEFT", Key::LEFT},
            {"RIGHT", Key::RIGHT}, {"SPACE", Key::SPACE}, {"ENTER", Key::ENTER}};
        const std::string name = toUpper(arguments[1]);
        for (const auto& [keyName, code] : named) {
            if (keyName == name) {
                return code;
            }
        }
        const bool isLetter = name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z';
        return isLetter ? name[0] : integer(1, 1, 255);
    }

    Driver& driver;
    std::ostream& output;
    std::vector<std::string> arguments;
};

// The name and the count together identify a row, so one name may have several rows. The function
// is a plain pointer, so a lambda in the table cannot capture; all it needs must come through the
// Call.
struct Command {
    std::string_view name;
    std::size_t argumentCount;
    void (*run)(const Call&);
};

// Down and up are separate actions, so that a key can stay held over the commands between them.
void pressKey(const Call& call) {
    const std::string& how = call.arguments[0];
    if (how == "down") {
        Driver::keyDown(call.keyCode());
    } else if (how == "up") {
        theInput().keyUp(call.keyCode());
    } else if (how == "tap") {
        call.driver.tapKey(call.keyCode());
    } else {
        throw ArgumentError("say 'down', 'up' or 'tap'");
    }
}

void startMatch(const Call& call) {
    const auto& words = call.arguments;
    call.driver.match({words[0], words[1], words[2], call.integer(3, 1, 2), call.integer(4, 0, 3)});
}

void startLegacyMatch(const Call& call) {
    const auto& words = call.arguments;
    call.driver.legacyMatch({words[0], words[1], words[2], call.integer(3, 1, 2)});
}

void resize(const Call& call) {
    theStage().resize(call.integer(0, 1, MAX_SIDE_PIXELS), call.integer(1, 1, MAX_SIDE_PIXELS));
}

// `click` takes either one word, which goes to the driver as it is, or two numbers: `click 40 60`
// means x 40, y 60. `state` ends with std::endl, whose flush lets a program on the other end of a
// pipe read the answer before it sends its next line.
const std::vector<Command> COMMANDS{
    {"wait", 1, [](const Call& call) { call.driver.wait(call.seconds(0)); }},
    {"until", 1, [](const Call& call) { call.driver.until(call.arguments[0]); }},
    {"until", 2, [](const Call& call) { call.driver.until(call.arguments[0], call.seconds(1)); }},
    {"click", 1, [](const Call& call) { call.driver.click(call.arguments[0]); }},
    {"click", 2, [](const Call& call) { call.driver.click(call.point()); }},
    {"move", 2, [](const Call& call) { theInput().pointerMove(call.point()); }},
    {"key", 2, pressKey},
    {"focus", 1, [](const Call& call) { theInput().setWindowFocus(call.isOn()); }},
    {"resize", 2, resize},
    {"shot", 1, [](const Call& call) { call.driver.shot(call.arguments[0]); }},
    {"paint", 0, [](const Call& call) { call.driver.host().paintEveryFrame(); }},
    {"match", 5, startMatch},
    {"legacy", 4, startLegacyMatch},
    {"autoplay", 1, [](const Call& call) { call.driver.setAutoplay(call.isOn()); }},
    {"monkey", 1, [](const Call& call) { call.driver.monkey(call.seconds(0)); }},
    {"state", 0, [](const Call& call) { call.output << call.driver.state().json() << std::endl; }},
};

// The line must have at least one word, as the first is read unchecked.
void runLine(Driver& driver, const std::vector<std::string>& line, std::ostream& output) {
    const Call call{driver, output, {line.begin() + 1, line.end()}};
    for (const Command& command : COMMANDS) {
        if (command.name == line[0] && command.argumentCount == call.arguments.size()) {
            command.run(call);
            return;
        }
    }
    // No row fitted. A second search by name alone picks the message: `wait` without a number has
    // the wrong count, while `wiat 3` is no command.
    const bool known = std::ranges::find(COMMANDS, line[0], &Command::name) != COMMANDS.end();
    throw ArgumentError(known ? "the number of arguments is wrong" : "there is no such command");
}

}  // namespace

void runScript(Driver& driver, std::istream& script, std::ostream& output) {
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        const auto line = words(text);
        // Skipped lines are still counted, so that the number in an error matches the one in an
        // editor. A # counts only at the start of a line's first word; further on it is part of an
        // argument.
        if (line.empty() || line[0].starts_with('#')) {
            continue;
        }
        try {
            runLine(driver, line, output);
        } catch (const std::exception& error) {
            throw Error(
                concat("line ", std::to_string(number), ": ", trim(text), ": ", error.what()));
        }
    }
}

}  // namespace fuselo::drive
