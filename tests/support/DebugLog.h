#pragma once

#include <string>
#include <vector>

#include "foundation/Trace.h"

namespace fuselo {

/// Catches the debug output of the running host for as long as it lives.
struct DebugLog : Object {
    DebugLog() {
        debugOutput() = {this, [this](const std::string& line) { lines.push_back(line); }};
    }

    std::vector<std::string> lines;
};

}  // namespace fuselo
