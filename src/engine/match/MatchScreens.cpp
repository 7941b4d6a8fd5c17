/*
 * Keeps the installed screens in one weak slot per run, so current() throws both before install()
 * and once they are gone.
 */
#include "engine/match/MatchScreens.h"

#include "platform/core/Error.h"
#include "platform/core/Runtime.h"

namespace fuselo {

void MatchScreens::install(MatchScreens* screens) {
    perRun<Weak<MatchScreens>>() = screens;
}

MatchScreens& MatchScreens::current() {
    const auto& installed = perRun<Weak<MatchScreens>>();
    if (!installed) {
        throw Error("a match needs its screens to be installed first");
    }
    return *installed;
}

}  // namespace fuselo
