#pragma once

#include <iosfwd>
#include <vector>

#include "soak/Session.h"

namespace fuselo::soak {

struct RunnerOptions {
    int jobs = 1;

    /// A trial hangs when this much real time passes without a frame.
    unsigned hangSeconds = 180;
};

/// Plays each trial in a process of its own, so that a crash, a hang or a sanitizer's report, also
/// one of leaks, fails that trial alone. Reports each failure with the command that repeats it, and
/// at the end the tallies by the first word of the trials' names. Answers how many failed.
int runTrials(const std::vector<Trial>& trials, RunnerOptions options, std::ostream& report);

}  // namespace fuselo::soak
