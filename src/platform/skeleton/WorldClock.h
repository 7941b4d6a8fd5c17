#pragma once

#include <vector>

#include "platform/skeleton/Armature.h"

namespace fuselo {

/// Advances the armatures on it, and holds them meanwhile. One that is also nested in another
/// advances once. Handlers may add and remove armatures during a step.
class WorldClock {
public:
    void add(const Ref<Armature>& armature);
    void remove(const Ref<Armature>& armature);
    bool contains(const Ref<Armature>& armature) const;
    void clear() {
        armatures_.clear();
        ++removals_;
    }
    int size() const { return static_cast<int>(armatures_.size()); }

    /// A negative time stands for the real time since the last step.
    void advanceTime(double seconds);

    /// A number that no step has had yet.
    std::uint64_t newPass() { return ++passes_; }

private:
    std::vector<Ref<Armature>> armatures_;
    std::uint64_t passes_ = 0;
    /// Counts removals, so that a step in which none came need not ask whether each is still on.
    std::uint64_t removals_ = 0;
    std::optional<double> lastStepSeconds_;
};

/// The world clock of this run.
WorldClock& worldClock();

}  // namespace fuselo
