/*
 * Runs timers from a list sorted by due time, then by order of starting. A `Timer` refers only
 * weakly to its state, which the queue owns. An empty handler marks a timer as ended: cancelling
 * just clears it, and the queue drops the state later.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/host/Host.h"

namespace fuselo {

std::int64_t clockMilliseconds() {
    return static_cast<std::int64_t>(theHost().nowMilliseconds());
}

double clockSeconds() {
    return theHost().nowMilliseconds() / 1000;
}

int wallClockSecond() {
    // In the range 0 to 59: 125000 milliseconds are 125 seconds, which gives 5.
    return static_cast<int>(theHost().wallClockMilliseconds() / 1000 % 60);
}

void Timer::cancel() {
    if (const auto state = state_.lock()) {
        state->handler = nullptr;
    }
}

bool Timer::isRunning() const {
    const auto state = state_.lock();
    return state && state->handler;
}

Timer setTimeout(double milliseconds, const Handler& handler) {
    return perRun<TimerQueue>().start(milliseconds, false, handler);
}

Timer setInterval(double milliseconds, const Handler& handler) {
    return perRun<TimerQueue>().start(milliseconds, true, handler);
}

Timer callLater(const Handler& handler) {
    return setTimeout(0, handler);
}

Timer TimerQueue::start(double milliseconds, bool repeats, const Handler& handler) {
    auto state = std::make_shared<Timer::State>();
    state->handler = handler;
    state->dueMilliseconds = theHost().nowMilliseconds() + std::max(milliseconds, 0.0);
    state->order = ++started_;
    if (repeats) {
        // With a period of 0 a timer would be due again at the same moment, and firing all due
        // timers would never end.
        state->periodMilliseconds = std::max(milliseconds, 1.0);
    }
    Timer timer;
    timer.state_ = state;
    file(std::move(state));
    return timer;
}

void TimerQueue::file(Ref<Timer::State> timer) {
    // Equal due times go by start number, so two `callLater` calls made in the same millisecond
    // run in the order they were made.
    const auto place =
        std::ranges::upper_bound(timers_, timer, [](const auto& one, const auto& other) {
            return std::pair(one->dueMilliseconds, one->order) <
                   std::pair(other->dueMilliseconds, other->order);
        });
    timers_.insert(place, std::move(timer));
}

Timer::State* TimerQueue::earliest() {
    // Ended timers leave when they come first; until then only their place is read.
    while (!timers_.empty() && !timers_.front()->handler) {
        timers_.erase(timers_.begin());
    }
    return timers_.empty() ? nullptr : timers_.front().get();
}

std::optional<double> TimerQueue::nextDueMilliseconds() {
    const auto* timer = earliest();
    return timer ? std::optional(timer->dueMilliseconds) : std::nullopt;
}

bool TimerQueue::fireNext(double nowMilliseconds) {
    auto* timer = earliest();
    if (!timer || timer->dueMilliseconds > nowMilliseconds) {
        return false;
    }
    // A copy, because a single timer's handler is cleared before the call, and a repeating one may
    // cancel itself while it runs.
    const Handler handler = timer->handler;
    if (const auto period = timer->periodMilliseconds) {
        // Ticks that a stall has swallowed are dropped.
        const double next = timer->dueMilliseconds + *period;
        // Taken out before its due time changes, since the search in `file` relies on a sorted
        // list. It is back in place before the handler runs, which can therefore cancel it.
        auto again = std::move(timers_.front());
        timers_.erase(timers_.begin());
        // With a due time of 100 and a period of 30, firing at 110 sets the next to 130; firing at
        // 175 sets it to 205, without making up for 130 and 160.
        again->dueMilliseconds = next > nowMilliseconds ? next : nowMilliseconds + *period;
        file(std::move(again));
    } else {
        // Ended before its handler runs, so `isRunning` already answers false inside it.
        timer->handler = nullptr;
    }
    handler();
    return true;
}

int TimerQueue::runningCount() {
    // Cancelled timers may sit anywhere in the list, not just at the front, and must not be
    // counted.
    std::erase_if(timers_, [](const auto& timer) { return !timer->handler; });
    return static_cast<int>(timers_.size());
}

}  // namespace fuselo
