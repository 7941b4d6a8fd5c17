/*
 * Collects restore functions and calls them again in order of registration.
 */
#include "platform/core/StartValues.h"

#include <vector>

namespace fuselo {
namespace {

std::vector<void (*)()>& restorers() {
    // Local, so that it exists before the first record registers.
    static std::vector<void (*)()> all;
    return all;
}

}  // namespace

StartValues::StartValues(void (*restore)()) {
    restorers().push_back(restore);
    restore();
}

void StartValues::restoreAll() {
    for (const auto restore : restorers()) {
        restore();
    }
}

}  // namespace fuselo
