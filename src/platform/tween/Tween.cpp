/*
 * Gathers the description of a tween; nothing moves until `start` hands it to the run's player,
 * which copies it. The builder methods store their arguments and return the same tween, so calls
 * chain. Each channel pairs an accessor with values whose count and meaning depend on its kind.
 */
#include "platform/tween/Tween.h"

#include "platform/display/Clip.h"

namespace fuselo {

// The name is the key by which a newer tween takes a channel from an older one. The target must be
// a `DisplayObject`, or the reference cast throws `std::bad_cast`.
Accessor Accessor::x() {
    return of<DisplayObject>("x", &DisplayObject::x, &DisplayObject::setX);
}

Accessor Accessor::y() {
    return of<DisplayObject>("y", &DisplayObject::y, &DisplayObject::setY);
}

Accessor Accessor::scaleX() {
    return of<DisplayObject>("scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX);
}

Accessor Accessor::scaleY() {
    return of<DisplayObject>("scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY);
}

Accessor Accessor::rotation() {
    return of<DisplayObject>("rotation", &DisplayObject::rotation, &DisplayObject::setRotation);
}

Accessor Accessor::alpha() {
    return of<DisplayObject>("alpha", &DisplayObject::alpha, &DisplayObject::setAlpha);
}

Accessor Accessor::frame() {
    return of<Clip>("frame", &Clip::currentFrame, [](Clip& clip, double frame) {
        // Rounds to the nearest frame, halves away from zero: 2.4 gives frame 2, 2.5 gives frame
        // 3.
        clip.gotoAndStop(static_cast<int>(std::lround(frame)));
    });
}

Tween Tween::delayedCall(double seconds, const Handler& handler) {
    Tween call(nullptr, 0);
    // Without this the null target would count as lost and the call would end before its time.
    call.needsTarget_ = false;
    return call.delay(seconds).onComplete(handler);
}

Tween& Tween::to(Accessor accessor, double value) {
    channels_.push_back({std::move(accessor), Channel::Kind::To, {value}});
    return *this;
}

Tween& Tween::by(Accessor accessor, double change) {
    channels_.push_back({std::move(accessor), Channel::Kind::By, {change}});
    return *this;
}

Tween& Tween::from(Accessor accessor, double value) {
    channels_.push_back({std::move(accessor), Channel::Kind::From, {value}});
    return *this;
}

Tween& Tween::physics(Accessor accessor, double velocity, double acceleration) {
    channels_.push_back({std::move(accessor), Channel::Kind::Physics, {velocity, acceleration}});
    return *this;
}

Tween& Tween::bezier(Accessor x, Accessor y, const std::vector<Point>& points) {
    Channel across{std::move(x), Channel::Kind::Bezier, {}};
    Channel down{std::move(y), Channel::Kind::Bezier, {}};
    for (const Point& point : points) {
        across.values.push_back(point.x);
        down.values.push_back(point.y);
    }
    // A curve needs at least one point, since its last point is the end value.
    if (!points.empty()) {
        channels_.push_back(std::move(across));
        channels_.push_back(std::move(down));
    }
    return *this;
}

Tween& Tween::delay(double seconds) {
    delaySeconds_ = seconds;
    return *this;
}

Tween& Tween::ease(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::onStart(const Handler& handler) {
    onStart_ = handler;
    return *this;
}

Tween& Tween::onUpdate(const Handler& handler) {
    onUpdate_ = handler;
    return *this;
}

Tween& Tween::onComplete(const Handler& handler) {
    onComplete_ = handler;
    return *this;
}

Tween& Tween::then(Tween next) {
    // Keeps the list flat: for `a.then(b.then(c))` the steps b and c both land in a, in that
    // order, and b keeps none.
    const auto later = std::exchange(next.following_, {});
    following_.push_back(std::move(next));
    following_.insert(following_.end(), later.begin(), later.end());
    return *this;
}

TweenHandle Tween::start() const {
    return tweens().start(*this);
}

}  // namespace fuselo
