#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "soak/Watchdog.h"

namespace fuselo::soak {

class Session;

/// One run of the game, and what is done in it.
struct Trial {
    /// The options that give `fuselo-drive` the same run.
    std::string driveOptions() const;

    std::string name;
    HeadlessOptions options;
    std::function<void(Session&)> play;
};

/// Plays a trial under a watchdog, with nothing but commands of `fuselo-drive`. Each is written to
/// the script file before it runs, so that the file leads to the fault even if the process dies.
class Session : public Object {
public:
    Session(const Trial& trial, std::string scriptPath);

    /// Runs one command. When it is an `Error`, the script is made to stop at that very moment.
    void say(const std::string& line);

    /// Has `fuselo-drive` run the script so far; it is an `Error` if that tells other states.
    void repeat() const;

    double seconds() { return driver_.host().nowMilliseconds() / 1000; }
    Tally& tally() { return tally_; }

private:
    void writeScript() const;

    std::string driveOptions_;
    std::string scriptPath_;
    std::vector<std::string> lines_;
    std::string states_;
    Tally tally_;
    drive::Driver driver_;
    Watchdog watchdog_{tally_};
};

}  // namespace fuselo::soak
