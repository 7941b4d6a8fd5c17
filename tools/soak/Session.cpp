/*
 * Feeds a trial's commands one by one to the driver and keeps the lines as well as what they
 * print. The lines make up the script file; the printed text is what `repeat` compares with a
 * second process that runs the same file.
 */
#include "soak/Session.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"

namespace fuselo::soak {

std::string Trial::driveOptions() const {
    return concat("--seed ", std::to_string(options.seed), options.gpu ? " --renderer gpu" : "",
                  options.dataFolder.empty() ? "" : " --data " + options.dataFolder);
}

Session::Session(const Trial& trial, std::string scriptPath)
    : driveOptions_(trial.driveOptions()),
      scriptPath_(std::move(scriptPath)),
      driver_(trial.options) {}

void Session::say(const std::string& line) {
    lines_.push_back(line);
    writeScript();
    const double start = seconds();
    std::istringstream command(line);
    std::ostringstream output;
    try {
        drive::runScript(driver_, command, output);
    } catch (const Error& error) {
        if (line.starts_with("monkey") || line.starts_with("until") || line.starts_with("wait")) {
            // A command that failed midway is replaced by the time it ran: "monkey 60" that fails
            // after 12 seconds becomes "monkey 12", and an "until" becomes a "wait".
            const std::string took = numberText(seconds() - start);
            lines_.back() = (line.starts_with("monkey") ? "monkey " : "wait ") + took;
        }
        // These two are not run here; they show the fault when the script is replayed.
        lines_.insert(lines_.end(), {"state", "shot fault.png"});
        writeScript();
        // Each command runs as a script of its own, so the line number would be 1 every time.
        throw Error(replaceAll(error.what(), "line 1: ", ""));
    }
    states_ += output.str();
}

void Session::repeat() const {
    const std::string statesPath = scriptPath_ + ".states";
    const std::string command =
        concat("'" FUSELO_DRIVE "' ", driveOptions_, " '", scriptPath_, "' > '", statesPath, "'");
    // The other process sends no signs of life.
    alarm(0);
    if (std::system(command.c_str()) != 0) {
        throw Error("fuselo-drive fails on the same script");
    }
    // Empty output would match without proving anything.
    if (states_.empty() || readFile(statesPath) != states_) {
        throw Error("fuselo-drive tells other states from the same seed and script");
    }
}

void Session::writeScript() const {
    std::ofstream file(scriptPath_);
    for (const std::string& line : lines_) {
        file << line << '\n';
    }
}

}  // namespace fuselo::soak
