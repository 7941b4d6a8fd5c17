#pragma once

#include <vector>

#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

namespace fuselo::legacy {

/// The one-shot timers and delayed calls of one owner, kept so that all can be ended at once. Both
/// kinds run through a pause: a timer fires between frames, a delayed call with a frame.
class PendingCalls {
public:
    Timer setTimeout(double milliseconds, const Handler& handler);
    TweenHandle delayedCall(double seconds, const Handler& handler);

    /// Cancels what is pending, and refuses whatever is asked for later.
    void dispose();

private:
    std::vector<Timer> timers_;
    std::vector<TweenHandle> calls_;
    bool disposed_ = false;
};

}  // namespace fuselo::legacy
