#include "platform/art/Track.h"

#include <algorithm>

namespace fuselo {

namespace {

Pose blend(const Pose& from, const Pose& to, double share) {
    Pose pose = from;
    for (const auto number : {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotate,
                              &Pose::skew, &Pose::alpha, &Pose::bright, &Pose::tintAmount}) {
        pose.*number += (to.*number - from.*number) * share;
    }
    if (from.frame > 0 && to.frame > 0) {
        pose.frame += (to.frame - from.frame) * share;
    }
    if (from.tintAmount == 0) {
        pose.tint = to.tint;
    }
    return pose;
}

}  // namespace

Transform Pose::transform() const {
    return {x, y, scaleX, scaleY, toRadians(rotate), toRadians(skew)};
}

ColorTransform Pose::colorTransform() const {
    const auto towards = [](Rgb color, double amount) {
        const auto [red, green, blue] = channelsOf(color);
        const double kept = 1 - amount;
        return ColorTransform{
            kept, kept, kept, 1, 255 * red * amount, 255 * green * amount, 255 * blue * amount};
    };
    ColorTransform result;
    if (tintAmount != 0 || bright != 0) {
        result = towards(tint, std::clamp(tintAmount, 0.0, 1.0))
                     .then(towards(bright > 0 ? 0xFFFFFF : 0, std::min(std::abs(bright), 1.0)));
    }
    result.alphaMultiplier = std::clamp(alpha, 0.0, 1.0);
    return result;
}

const KeyFrame& Track::keyAt(double frame) const {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &KeyFrame::at);
    return next == keys.begin() ? *next : *std::prev(next);
}

Pose Track::poseAt(double frame, bool tweened) const {
    const KeyFrame& key = keyAt(frame);
    Pose pose = key.pose;
    if (tweened && &key != &keys.back() && frame > key.at) {
        const KeyFrame& next = *std::next(&key);
        pose = blend(key.pose, next.pose, eased(next.ease, (frame - key.at) / (next.at - key.at)));
    }
    for (const Wave& wave : waves) {
        const double turns = (frame - 1) / wave.periodFrames + wave.phaseTurns;
        pose.*wave.number += wave.amplitude * std::sin(2 * PI * turns);
    }
    return pose;
}

}  // namespace fuselo
