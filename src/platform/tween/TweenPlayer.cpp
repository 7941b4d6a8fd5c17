/*
 * Runs tweens: `start` copies a description into a `RunningTween`, and each `advance` moves those
 * that are not paused. A running tween works through a queue of steps, its own first, and passes
 * time left over from one step to the next. Killing only sets a flag, so it may happen inside any
 * callback; the next `advance` drops what has ended from the list. Handles hold the running tween
 * weakly and read or set the same flags.
 */
#include <algorithm>
#include <deque>
#include <numeric>

#include "platform/core/Runtime.h"
#include "platform/tween/Tween.h"

namespace fuselo {

namespace {

/// Steps that add up to a duration exactly must end it, whatever their rounding.
constexpr double TIME_SLACK = 1e-9;

/// The curve from `start` that bends towards each point but the last, in pieces of equal time that
/// meet half way between two such points.
double alongCurve(double start, const std::vector<double>& points, double share) {
    // `points` must not be empty. With start 0, points 10, 20, 30 and share 0.25 there are two
    // pieces; the first bends towards 10 and ends at 15, and half way along it the value is 8.75.
    const int pieces = static_cast<int>(points.size()) - 1;
    if (pieces == 0) {
        return std::lerp(start, points.back(), share);
    }
    // At share 1 the product equals the number of pieces, so the clamp keeps the last piece and
    // `time` becomes 1, which lands on the last point.
    const int piece = std::clamp(static_cast<int>(share * pieces), 0, pieces - 1);
    const double time = share * pieces - piece;
    const double bend = points[piece];
    const double from = piece == 0 ? start : std::midpoint(points[piece - 1], bend);
    const double to = piece == pieces - 1 ? points.back() : std::midpoint(bend, points[piece + 1]);
    return std::lerp(std::lerp(from, bend, time), std::lerp(bend, to, time), time);
}

}  // namespace

/// A tween under way, and the steps of its sequence that are still to come.
struct RunningTween {
    using Channel = Tween::Channel;

    explicit RunningTween(const Tween& tween) : steps{tween} {
        steps.insert(steps.end(), tween.following_.begin(), tween.following_.end());
        for (Tween& step : steps) {
            for (Channel& channel : step.channels_) {
                // A `From` channel swaps its ends here, for later steps too: if x is 100 and the
                // given value is 20, x jumps to 20, `start` is 20 and the value to reach is 100.
                if (channel.kind == Channel::Kind::From && step.target_) {
                    channel.start = channel.values[0];
                    channel.values[0] = channel.accessor.get(*step.target_);
                    channel.accessor.set(*step.target_, channel.start);
                }
            }
        }
    }

    bool isActive() const {
        if (killed || steps.empty()) {
            return false;
        }
        const Tween& step = steps.front();
        // A step without a target counts only while it has a handler to call or steps behind it.
        return step.needsTarget_ ? static_cast<bool>(step.target_)
                                 : step.onComplete_ || steps.size() > 1;
    }

    void advance(double seconds, TweenPlayer& player) {
        elapsedSeconds += seconds;
        while (isActive() && elapsedSeconds + TIME_SLACK >= steps.front().delaySeconds_) {
            Tween& step = steps.front();
            // Holds the target while setters and handlers run, since one of them may drop its last
            // other reference.
            const auto target = step.target_ ? step.target_->keepAlive() : nullptr;
            if (!std::exchange(begun, true)) {
                begin(step, player);
            }
            const double time = elapsedSeconds - step.delaySeconds_;
            const bool ended = time + TIME_SLACK >= step.seconds_;
            // The last move uses the exact duration, so the share is exactly 1. The lower bound
            // covers a step that the slack let begin a trace early.
            apply(step, ended ? step.seconds_ : std::max(time, 0.0));
            // A setter or the update handler may have killed the tween, and then it must not
            // complete.
            if (!ended || !isActive()) {
                return;
            }
            // Copied because `pop_front` destroys the step. The handler runs after the pop, so it
            // already sees the sequence at its next step, or inactive if none is left.
            const Handler onComplete = step.onComplete_;
            // Carries the surplus over: a step of 0.5 seconds advanced by 0.7 leaves 0.2 for the
            // next step's delay and motion.
            elapsedSeconds = time - step.seconds_;
            begun = false;
            steps.pop_front();
            onComplete();
        }
    }

    void begin(Tween& step, TweenPlayer& player) {
        for (Channel& channel : step.channels_) {
            // `From` channels got their start value in the constructor; reading it again would
            // lose the swap.
            if (channel.kind != Channel::Kind::From) {
                channel.start = channel.accessor.get(*step.target_);
            }
            for (const auto& other : player.tweens_) {
                if (other.get() != this) {
                    other->giveUp(step.target_, channel.accessor.name);
                }
            }
        }
        step.onStart_();
    }

    /// A tween that has lost all its accessors to newer ones ends without completing.
    void giveUp(const Weak<Object>& target, const std::string& accessor) {
        // A tween still in its delay keeps its channels, and takes them over itself when it
        // begins.
        if (!isActive() || !begun || steps.front().target_ != target) {
            return;
        }
        Tween& step = steps.front();
        const auto lost = std::erase_if(step.channels_, [&](const Channel& channel) {
            return channel.accessor.name == accessor;
        });
        // With more steps to come an emptied step runs out its time, so that the sequence goes on.
        killed = lost > 0 && step.channels_.empty() && steps.size() == 1;
    }

    void apply(const Tween& step, double time) const {
        // A step of no time goes straight to its end instead of dividing by zero.
        const double share = eased(step.ease_, step.seconds_ > 0 ? time / step.seconds_ : 1);
        // A setter can start a tween that takes channels away.
        for (std::size_t index = 0; index < step.channels_.size() && isActive(); ++index) {
            const Channel& channel = step.channels_[index];
            // Copied because the setter may cause this channel to be erased while it is running.
            const auto set = channel.accessor.set;
            set(*step.target_, valueOf(channel, share, time));
        }
        if (isActive()) {
            step.onUpdate_();
        }
    }

    static double valueOf(const Channel& channel, double share, double time) {
        switch (channel.kind) {
            case Channel::Kind::By:
                return channel.start + channel.values[0] * share;
            case Channel::Kind::Physics:
                // Uses time in seconds, not the eased share: velocity 10 and acceleration 4 after
                // 2 seconds give (10 + 4 * 2 / 2) * 2 = 28 beyond the start.
                return channel.start + (channel.values[0] + channel.values[1] * time / 2) * time;
            default:
                return alongCurve(channel.start, channel.values, share);
        }
    }

    bool concerns(const Object* target) const {
        return std::ranges::any_of(steps,
                                   [&](const Tween& step) { return step.target_.get() == target; });
    }

    bool startsAtOnce() const {
        // A delayed call never fires within `start`, even with no delay; it waits for the next
        // `advance`.
        return steps.front().needsTarget_ && steps.front().delaySeconds_ <= 0;
    }

    std::deque<Tween> steps;
    double elapsedSeconds = 0;
    bool begun = false;
    bool paused = false;
    bool killed = false;
};

void TweenHandle::kill() {
    if (const auto tween = tween_.lock()) {
        // `isActive` is false from here on, though the player lets go of the tween only at its
        // next `advance`.
        tween->killed = true;
    }
}

void TweenHandle::pause() {
    if (const auto tween = tween_.lock()) {
        tween->paused = true;
    }
}

void TweenHandle::resume() {
    if (const auto tween = tween_.lock()) {
        tween->paused = false;
    }
}

bool TweenHandle::isActive() const {
    const auto tween = tween_.lock();
    return tween && tween->isActive();
}

TweenHandle TweenPlayer::start(const Tween& tween) {
    const auto running = std::make_shared<RunningTween>(tween);
    // Listed before it runs, so that callbacks made within `start` can already find it through the
    // player.
    tweens_.push_back(running);
    if (tween.seconds_ <= 0 && running->startsAtOnce()) {
        running->advance(0, *this);
    }
    return TweenHandle(running);
}

TweenHandle TweenPlayer::delayedCall(double seconds, const Handler& handler) {
    return start(Tween::delayedCall(seconds, handler));
}

void TweenPlayer::advance(double seconds) {
    std::erase_if(tweens_, [](const auto& tween) { return !tween->isActive(); });
    // Walks a copy, as callbacks may add to or empty the list. What they add waits for the next
    // step, and what they kill is still visited but does nothing.
    for (const auto& tween : std::vector(tweens_)) {
        if (!tween->paused) {
            tween->advance(seconds, *this);
        }
    }
}

void TweenPlayer::killTweensOf(const Object* target) {
    for (const auto& tween : tweens_) {
        // One step that names the target, even a later one, ends the whole sequence. Null is ruled
        // out because it would match delayed calls and lost targets.
        tween->killed |= target && tween->concerns(target);
    }
}

void TweenPlayer::killAll() {
    for (const auto& tween : std::exchange(tweens_, {})) {
        // The flag is still needed after the list is emptied, because an `advance` under way holds
        // its own copy.
        tween->killed = true;
    }
}

void TweenPlayer::pauseAll() {
    for (const auto& tween : tweens_) {
        tween->paused = true;
    }
}

void TweenPlayer::resumeAll() {
    for (const auto& tween : tweens_) {
        tween->paused = false;
    }
}

int TweenPlayer::activeCount() const {
    // Paused and delayed tweens count; ended ones still in the list do not.
    return static_cast<int>(std::ranges::count_if(tweens_, &RunningTween::isActive));
}

TweenPlayer& tweens() {
    return perRun<TweenPlayer>();
}

}  // namespace fuselo
