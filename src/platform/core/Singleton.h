#pragma once

#include <utility>

#include "platform/core/Runtime.h"

namespace fuselo {

/// The one `T` of a run, for a class that can end itself or must know whether it exists yet. A
/// class with a private constructor names this as its friend.
template <class T>
class Singleton {
public:
    static T& get() {
        Ref<T>& slot = perRun<Singleton>().instance_;
        if (!slot) {
            slot.reset(new T());
        }
        return *slot;
    }

    /// Null before the first `get`.
    static T* existing() { return perRun<Singleton>().instance_.get(); }

    /// The next `get` makes a new one. The old one lives until the present turn has ended.
    static void drop() {
        if (Ref<T> old = std::exchange(perRun<Singleton>().instance_, nullptr)) {
            freeAfterTurn(std::move(old));
        }
    }

private:
    Ref<T> instance_;
};

}  // namespace fuselo
