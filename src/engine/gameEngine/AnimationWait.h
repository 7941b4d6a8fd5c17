#pragma once

#include "platform/core/Callback.h"
#include "platform/tween/Tween.h"

namespace fuselo {

class Armature;

/// Plays an animation and calls back once when it is over. A robot that waits for it is frozen, so
/// the wait also ends when something else is played, and after two seconds at the latest: a turn
/// takes an armature off the clock.
class AnimationWait : public Object {
public:
    void start(Ref<Armature> armature, std::string_view animation, Handler done);
    bool isRunning() const { return armature_ != nullptr; }

    /// Ends a running wait now, with its call.
    void finish();

private:
    void finishSoon();

    Ref<Armature> armature_;
    Handler done_;
    TweenHandle limit_;
};

}  // namespace fuselo
