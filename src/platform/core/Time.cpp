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
        state->periodMilliseconds = std::max(milliseconds, 1.0);
    }
    timers_.push_back(state);
    Timer timer;
    timer.state_ = state;
    return timer;
}

Ref<Timer::State> TimerQueue::earliest() {
    if (runningCount() == 0) {
        return nullptr;
    }
    return *std::ranges::min_element(timers_, {}, [](const auto& timer) {
        return std::pair(timer->dueMilliseconds, timer->order);
    });
}

std::optional<double> TimerQueue::nextDueMilliseconds() {
    const auto timer = earliest();
    return timer ? std::optional(timer->dueMilliseconds) : std::nullopt;
}

bool TimerQueue::fireNext(double nowMilliseconds) {
    const auto timer = earliest();
    if (!timer || timer->dueMilliseconds > nowMilliseconds) {
        return false;
    }
    const Handler handler = timer->handler;
    if (const auto period = timer->periodMilliseconds) {
        // Ticks that a stall has swallowed are dropped.
        const double next = timer->dueMilliseconds + *period;
        timer->dueMilliseconds = next > nowMilliseconds ? next : nowMilliseconds + *period;
    } else {
        timer->handler = nullptr;
    }
    handler();
    return true;
}

int TimerQueue::runningCount() {
    std::erase_if(timers_, [](const auto& timer) { return !timer->handler; });
    return static_cast<int>(timers_.size());
}

}  // namespace fuselo
