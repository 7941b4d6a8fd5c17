/*
 * Advances a list of objects and a set of tweens by the same time step, tweens first. Delayed
 * calls go to the tweens as well, and `purge` clears both.
 */
#include "platform/tween/Juggler.h"

#include <algorithm>

#include "platform/core/Runtime.h"

namespace fuselo {

void Juggler::add(Animatable* object) {
    if (object && !contains(object)) {
        objects_.emplace_back(share(asObject(object)), object);
    }
}

void Juggler::remove(const Animatable* object) {
    const auto found = std::ranges::find(objects_, object, &Ref<Animatable>::get);
    if (found != objects_.end()) {
        // This reference is taken before the erase, while the entry still holds the object.
        freeAfterTurn(share(asObject(found->get())));
        objects_.erase(found);
    }
}

bool Juggler::contains(const Animatable* object) const {
    return std::ranges::find(objects_, object, &Ref<Animatable>::get) != objects_.end();
}

TweenHandle Juggler::delayCall(const Handler& handler, double seconds) {
    return tweens_.delayedCall(seconds, handler);
}

TweenHandle Juggler::tween(const Tween& tween) {
    return tweens_.start(tween);
}

void Juggler::purge() {
    while (!objects_.empty()) {
        remove(objects_.back().get());
    }
    tweens_.killAll();
}

void Juggler::advanceTime(double seconds) {
    // Objects may be added or removed during the step. The copy keeps the loop valid and its
    // objects alive; a removed one is skipped and a new one waits for the next step.
    const auto present = objects_;
    tweens_.advance(seconds);
    for (const auto& object : present) {
        if (contains(object.get())) {
            object->advanceTime(seconds);
        }
    }
}

int Juggler::size() const {
    return static_cast<int>(objects_.size()) + tweens_.activeCount();
}

}  // namespace fuselo
