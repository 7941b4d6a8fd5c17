#pragma once

#include <utility>

#include "platform/core/Time.h"

namespace fuselo {

/// Frees a state whose action never reports back. It ticks on the wall clock, through a pause too,
/// and only between `listen` and `stopListening`.
class ActionTimer {
public:
    static constexpr double PERIOD_MILLISECONDS = 2000;

    void listen(Handler onTick) { onTick_ = std::move(onTick); }

    void stopListening() {
        stop();
        onTick_ = nullptr;
    }

    /// Leaves a running timer alone.
    void start() {
        if (onTick_ && !timer_.isRunning()) {
            timer_ = setInterval(PERIOD_MILLISECONDS, onTick_);
        }
    }

    void stop() { timer_.cancel(); }

    void restart() {
        stop();
        start();
    }

private:
    Handler onTick_;
    Timer timer_;
};

}  // namespace fuselo
