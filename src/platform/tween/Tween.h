#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/geometry/Geometry.h"
#include "platform/tween/Ease.h"

namespace fuselo {

class TweenPlayer;
struct RunningTween;

/// A number of a tween's target. A new tween takes over the accessors of the same name from older
/// tweens of that target.
struct Accessor {
    /// `Accessor::of<Crab>("xPos", &Crab::xPos, &Crab::setXPos)`; lambdas of a `T&` serve as well.
    template <class T, class Getter, class Setter>
    static Accessor of(std::string name, Getter get, Setter set) {
        return {
            std::move(name),
            [get](Object& target) -> double { return std::invoke(get, dynamic_cast<T&>(target)); },
            [set](Object& target, double value) {
                std::invoke(set, dynamic_cast<T&>(target), value);
            }};
    }

    /// Of a display object.
    static Accessor x();
    static Accessor y();
    static Accessor scaleX();
    static Accessor scaleY();
    static Accessor rotation();
    static Accessor alpha();

    /// Of a clip: it goes to the nearest frame and stops there.
    static Accessor frame();

    std::string name;
    std::function<double(Object&)> get;
    std::function<void(Object&, double)> set;
};

/// Names one running tween, sequence or delayed call. It stays harmless after that has ended, and
/// dropping it ends nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(const Ref<RunningTween>& tween) : tween_(tween) {}

    /// Ends it where it stands, without its completion call.
    void kill();
    void pause();
    void resume();
    bool isActive() const;

private:
    std::weak_ptr<RunningTween> tween_;
};

/// The description of a tween, which names its target weakly and ends with it:
///
///     Tween(panel, 0.5).to(Accessor::y(), 40).onComplete({this, &Menu::opened}).start();
///
/// Start values are read when the delay is over. A tween of no time and no delay completes within
/// `start`.
class Tween {
public:
    Tween(Object* target, double seconds) : target_(target), seconds_(seconds) {}
    Tween(const Ref<Object>& target, double seconds) : Tween(target.get(), seconds) {}

    /// A tween of nothing that calls the handler after that time.
    static Tween delayedCall(double seconds, const Handler& handler);

    Tween& to(Accessor accessor, double value);
    Tween& by(Accessor accessor, double change);

    /// Jumps to the value when the tween is started and travels back from there.
    Tween& from(Accessor accessor, double value);

    /// Moves freely, in units a second, whatever the easing.
    Tween& physics(Accessor accessor, double velocity, double acceleration = 0);

    /// Follows quadratic curves that bend towards each point but the last, and end on the last.
    Tween& bezier(Accessor x, Accessor y, const std::vector<Point>& points);

    Tween& delay(double seconds);

    /// `Ease::Out` unless set.
    Tween& ease(Ease ease);
    Tween& onStart(const Handler& handler);
    Tween& onUpdate(const Handler& handler);
    Tween& onComplete(const Handler& handler);

    /// Appends a step that begins when this one and those appended before have ended.
    Tween& then(Tween next);

    /// Starts it on the run's own player, which follows the clock.
    TweenHandle start() const;

private:
    friend class TweenPlayer;
    friend struct RunningTween;

    struct Channel {
        enum class Kind { To, By, From, Physics, Bezier };

        Accessor accessor;
        Kind kind;
        std::vector<double> values;
        double start = 0;
    };

    Weak<Object> target_;
    double seconds_;
    bool needsTarget_ = true;
    double delaySeconds_ = 0;
    Ease ease_ = Ease::Out;
    std::vector<Channel> channels_;
    Handler onStart_;
    Handler onUpdate_;
    Handler onComplete_;
    std::vector<Tween> following_;
};

/// Runs tweens as its owner advances it. Callbacks may start and kill tweens.
class TweenPlayer {
public:
    TweenHandle start(const Tween& tween);
    TweenHandle delayedCall(double seconds, const Handler& handler);
    void advance(double seconds);

    /// No tween is running, paused or waiting to begin.
    bool empty() const { return tweens_.empty(); }

    /// None of these completes a tween.
    void killTweensOf(const Object* target);
    void killAll();

    /// Pauses the tweens that exist now; later ones run.
    void pauseAll();
    void resumeAll();

    int activeCount() const;

private:
    friend struct RunningTween;

    std::vector<Ref<RunningTween>> tweens_;
};

/// The run's own player, advanced by the clock once a frame.
TweenPlayer& tweens();

}  // namespace fuselo
