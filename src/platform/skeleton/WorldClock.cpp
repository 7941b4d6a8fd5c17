/*
 * Steps a list of held armatures by the same time, under one pass number for the whole step.
 */
#include "platform/skeleton/WorldClock.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace fuselo {

void WorldClock::add(const Ref<Armature>& armature) {
    if (armature && !contains(armature)) {
        armatures_.push_back(armature);
    }
}

void WorldClock::remove(const Ref<Armature>& armature) {
    // The copy matters when the argument is itself an element of the list, which erasing would
    // overwrite.
    if (std::erase(armatures_, Ref<Armature>(armature)) > 0) {
        ++removals_;
    }
}

bool WorldClock::contains(const Ref<Armature>& armature) const {
    return std::ranges::find(armatures_, armature) != armatures_.end();
}

void WorldClock::advanceTime(double seconds) {
    const double now = clockSeconds();
    if (seconds < 0) {
        // The first step has no earlier one to measure from and advances by 0.
        seconds = now - lastStepSeconds_.value_or(now);
    }
    lastStepSeconds_ = now;

    std::erase_if(armatures_, [](const auto& armature) { return armature->disposed_; });
    const std::uint64_t pass = newPass();
    const std::uint64_t removals = removals_;
    // Walks a copy, so handlers may change the list; an armature added meanwhile waits for the
    // next step.
    for (const auto& armature : std::vector(armatures_)) {
        if (removals_ == removals || contains(armature)) {
            armature->advanceOnce(seconds, pass);
        }
    }
}

WorldClock& worldClock() {
    return perRun<WorldClock>();
}

}  // namespace fuselo
