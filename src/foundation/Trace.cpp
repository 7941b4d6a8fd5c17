/*
 * Turns debug prints into a channel and values, then passes them to the console hook or writes
 * them as one line. The hidden channels, the hook and the output are kept per run, and the
 * accessors return references through which callers change them.
 */
#include "foundation/Trace.h"

#include <algorithm>
#include <iostream>

#include "foundation/RootConstants.h"
#include "platform/core/Runtime.h"

namespace fuselo {
namespace {

struct Tracing {
    std::variant<bool, std::vector<std::string>> hidden = false;
    ConsoleHook console;
    Callback<const std::string&> output;
};

std::string takeChannel(std::vector<TraceValue>& values) {
    if (values.empty() || !values.front().isText) {
        return {};
    }
    const std::string first = values.front().plain;
    // Both ends are tested separately, so a bare "||" also counts as a tag and gives an empty
    // name.
    if (!first.starts_with("||") || !first.ends_with("||")) {
        return {};
    }
    values.erase(values.begin());
    // Drops one bar from each end: "||MFW||" becomes "|MFW|".
    return first.substr(1, first.size() - 2);
}

bool isEchoed(const std::string& channel) {
    if (const bool* allHidden = std::get_if<bool>(&HideConsole())) {
        return !*allHidden;
    }
    // Untagged prints have the empty channel, so they are hidden only if the list holds an empty
    // string.
    return std::ranges::count(std::get<std::vector<std::string>>(HideConsole()), channel) == 0;
}

}  // namespace

std::variant<bool, std::vector<std::string>>& HideConsole() {
    return perRun<Tracing>().hidden;
}

ConsoleHook& TcClass() {
    return perRun<Tracing>().console;
}

Callback<const std::string&>& debugOutput() {
    return perRun<Tracing>().output;
}

void writeDebugLine(const std::string& line) {
    if (debugOutput()) {
        debugOutput()(line);
    } else if (RootConstants::_debug_) {
        std::clog << line + '\n';
    }
}

void traceValues(std::vector<TraceValue> values) {
    const std::string channel = takeChannel(values);
    const bool echoed = isEchoed(channel);
    if (TcClass()) {
        // The console receives hidden channels too, and learns from `echoed` that they are hidden.
        TcClass()(channel, values, echoed);
    } else if (echoed) {
        std::string line = channel;
        for (const TraceValue& value : values) {
            // No space precedes the first value: channel "|MFW|" with a and b gives "|MFW|a b".
            line += (&value == &values.front() ? "" : " ") + value.plain;
        }
        writeDebugLine(line);
    }
}

}  // namespace fuselo
