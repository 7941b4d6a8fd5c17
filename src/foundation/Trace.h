#pragma once

#include <string>
#include <variant>
#include <vector>

#include "foundation/devkit/TraceValue.h"
#include "platform/core/Callback.h"

namespace fuselo {

/// Which channels stay off the debug output: none (false), all (true), or those listed.
std::variant<bool, std::vector<std::string>>& HideConsole();

/// The debug console's way in: channel, values, and whether to echo. Empty without a console.
using ConsoleHook = Callback<const std::string&, const std::vector<TraceValue>&, bool>;
ConsoleHook& TcClass();

/// Where the lines of the debug output go. While it is empty they go to the standard error
/// stream if the debug switch is on; a player's terminal stays quiet.
Callback<const std::string&>& debugOutput();
void writeDebugLine(const std::string& line);

void traceValues(std::vector<TraceValue> values);

/// The debug print. A first value such as "||MFW||" names the channel "|MFW|".
template <class... Values>
void Trace(const Values&... values) {
    traceValues({TraceValue::of(values)...});
}

}  // namespace fuselo
