/*
 * Compares the runtime's version with the lowest one allowed, number by number, and throws if it
 * is lower.
 */
#include "shell/utils/RuntimeVersionCheck.h"

#include "foundation/Trace.h"
#include "platform/core/Strings.h"
#include "platform/host/Host.h"

namespace fuselo {
namespace {

// Numbers are compared because as text "10" would sort before "9". Missing or unreadable parts
// count as 0, and parts after the fourth are dropped.
std::vector<double> numbersOf(std::string_view version) {
    std::vector<double> numbers;
    for (const std::string& part : split(version, ',')) {
        numbers.push_back(parseNumber(part).value_or(0));
    }
    numbers.resize(4);
    return numbers;
}

}  // namespace

std::string_view RuntimeVersionCheck::getVersion() {
    return Host::VERSION_TEXT;
}

void RuntimeVersionCheck::checkVersion(std::string_view version) {
    // Without a blank, find gives npos and adding 1 wraps to 0, so the whole text is read. An
    // equal version passes.
    if (numbersOf(version.substr(version.find(' ') + 1)) < numbersOf(ALLOW_VERSION_MIN)) {
        Trace(concat("当前运行环境的版本是：", version));
        Trace(concat("游戏允许的最低版本是：", ALLOW_VERSION_MIN));
        throw VerifyError(concat("The runtime's version is too low. Please use a version above ",
                                 ALLOW_VERSION_MIN));
    }
}

}  // namespace fuselo
