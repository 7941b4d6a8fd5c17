#pragma once

#include <vector>

#include "platform/tween/Tween.h"

namespace fuselo {

/// Something that a juggler moves on. It must also be a shared `Object`.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

/// A clock of its own for animations, delayed calls and tweens, which stands still unless its
/// owner advances it. It holds what is on it. Callbacks may change it: what they remove does not
/// move again, and what they add moves from the next step on.
class Juggler {
public:
    template <class T>
    void add(const Ref<T>& object) {
        add(object.get());
    }
    template <class T>
    void remove(const Ref<T>& object) {
        remove(object.get());
    }

    /// Adding twice adds once; null and what is absent are ignored.
    void add(Animatable* object);
    void remove(const Animatable* object);
    bool contains(const Animatable* object) const;

    TweenHandle delayCall(const Handler& handler, double seconds);
    TweenHandle tween(const Tween& tween);

    /// Removes everything, delayed calls and tweens included.
    void purge();

    void advanceTime(double seconds);
    int size() const;

private:
    std::vector<Ref<Animatable>> objects_;
    TweenPlayer tweens_;
};

}  // namespace fuselo
