/*
 * Starts one-shot calls through the platform's timers and tweens and keeps a handle to each, so
 * that dispose can end those still pending.
 */
#include "legacy/gameengine/ai/PendingCalls.h"

namespace fuselo::legacy {

Timer PendingCalls::setTimeout(double milliseconds, const Handler& handler) {
    if (disposed_) {
        return {};
    }
    // Finished timers are dropped at each new request; otherwise the list would grow for as long
    // as the owner lives.
    std::erase_if(timers_, [](const Timer& timer) { return !timer.isRunning(); });
    return timers_.emplace_back(fuselo::setTimeout(milliseconds, handler));
}

TweenHandle PendingCalls::delayedCall(double seconds, const Handler& handler) {
    if (disposed_) {
        return {};
    }
    std::erase_if(calls_, [](const TweenHandle& call) { return !call.isActive(); });
    return calls_.emplace_back(tweens().delayedCall(seconds, handler));
}

void PendingCalls::dispose() {
    disposed_ = true;
    for (Timer& timer : std::exchange(timers_, {})) {
        timer.cancel();
    }
    for (TweenHandle& call : std::exchange(calls_, {})) {
        call.kill();
    }
}

}  // namespace fuselo::legacy
