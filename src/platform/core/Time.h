#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Callback.h"

namespace fuselo {

/// Whole milliseconds since the run began.
std::int64_t clockMilliseconds();

/// The same clock, in seconds and not rounded.
double clockSeconds();

/// The seconds field of the time of day, 0 to 59.
int wallClockSecond();

/// Names one timer. It stays harmless after the timer has ended, and dropping it ends nothing.
class Timer {
public:
    void cancel();
    bool isRunning() const;

private:
    friend class TimerQueue;

    struct State {
        Handler handler;
        double dueMilliseconds = 0;
        std::optional<double> periodMilliseconds;
        std::uint64_t order = 0;
    };

    std::weak_ptr<State> state_;
};

/// Timers fire between frames, are never paused, and may be cancelled in their own tick.
Timer setTimeout(double milliseconds, const Handler& handler);
Timer setInterval(double milliseconds, const Handler& handler);

/// Calls the handler in a later turn of the loop, as soon as can be.
Timer callLater(const Handler& handler);

/// The timers of the run, as the host's loop sees them.
class TimerQueue {
public:
    Timer start(double milliseconds, bool repeats, const Handler& handler);

    std::optional<double> nextDueMilliseconds();

    /// Fires the earliest timer if it is due, and answers whether there was one.
    bool fireNext(double nowMilliseconds);

    int runningCount();

private:
    /// Puts the timer in its place among the others.
    void file(Ref<Timer::State> timer);
    Timer::State* earliest();

    /// In the order in which they fall due, and of those due together in the order of starting.
    std::vector<Ref<Timer::State>> timers_;
    std::uint64_t started_ = 0;
};

}  // namespace fuselo
