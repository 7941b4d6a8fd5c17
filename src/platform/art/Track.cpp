/*
 * Works out what a layer or a bone looks like at a given frame. `spanAt` finds the key that holds
 * there, `poseAt` moves its pose towards the next key and adds the waves, and `Pose` turns the
 * resulting numbers into a position matrix's parts and a colour change.
 */
#include "platform/art/Track.h"

#include <algorithm>
#include <limits>

namespace fuselo {

namespace {

Pose blend(const Pose& from, const Pose& to, double share) {
    Pose pose = from;
    for (const auto number : {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotate,
                              &Pose::skew, &Pose::alpha, &Pose::bright, &Pose::tintAmount}) {
        pose.*number += (to.*number - from.*number) * share;
    }
    // Frame 0 means that the child plays by itself, so there is nothing to blend unless both keys
    // hold a frame.
    if (from.frame > 0 && to.frame > 0) {
        pose.frame += (to.frame - from.frame) * share;
    }
    // Tint colours are not mixed. A key without tint takes the next key's colour at once, so that
    // only the amount grows.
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
    // Keeps a part of each channel and fills up with the colour: half way to white halves a
    // channel and adds 127.5.
    const auto towards = [](Rgb color, double amount) {
        const auto [red, green, blue] = channelsOf(color);
        const double kept = 1 - amount;
        return ColorTransform{
            kept, kept, kept, 1, 255 * red * amount, 255 * green * amount, 255 * blue * amount};
    };
    ColorTransform result;
    if (tintAmount != 0 || bright != 0) {
        // Brightness works on the tinted colour; below zero it goes towards black.
        result = towards(tint, std::clamp(tintAmount, 0.0, 1.0))
                     .then(towards(bright > 0 ? 0xFFFFFF : 0, std::min(std::abs(bright), 1.0)));
    }
    // Set last, because the assignment above replaces the whole result.
    result.alphaMultiplier = std::clamp(alpha, 0.0, 1.0);
    return result;
}

Track::KeySpan Track::spanAt(double frame, std::size_t near) const {
    // The first key also holds before it, and the last one for ever after.
    const auto spanOf = [&](std::size_t index) {
        const bool last = index + 1 == keys.size();
        return KeySpan{
            .index = index,
            .from = index == 0 ? -std::numeric_limits<double>::infinity() : keys[index].at,
            .until = last ? std::numeric_limits<double>::infinity() : keys[index + 1].at};
    };
    // A `near` past the end falls back to the first key.
    KeySpan span = spanOf(near < keys.size() ? near : 0);
    if (!span.holds(frame) && near + 1 < keys.size()) {
        span = spanOf(near + 1);
    }
    if (!span.holds(frame)) {
        // This is the first key after the frame, so the one before it holds. With keys at 1, 10
        // and 20, frame 10 finds the key at 20 and gives index 1.
        const auto next = std::ranges::upper_bound(keys, frame, {}, &KeyFrame::at);
        span = spanOf(next == keys.begin() ? 0 : static_cast<std::size_t>(next - keys.begin() - 1));
    }
    const std::size_t after = span.index + 1;
    span.still =
        waves.empty() && (after == keys.size() || keys[after].pose == keys[span.index].pose);
    return span;
}

Pose Track::poseAt(double frame, const KeyFrame& key, bool tweened) const {
    Pose pose = key.pose;
    // `key` must be the element in `keys` itself, not a copy: its address tells whether it is the
    // last and leads to the next. Before the first key nothing is blended.
    if (tweened && &key != &keys.back() && frame > key.at) {
        const KeyFrame& next = *std::next(&key);
        // With keys at 1 and 11, frame 6 is a share of 0.5 before easing.
        pose = blend(key.pose, next.pose, eased(next.ease, (frame - key.at) / (next.at - key.at)));
    }
    for (const Wave& wave : waves) {
        // Waves count from frame 1 and not from the key, so they run on smoothly across keys. With
        // a period of 20 and no phase, frame 6 is a quarter turn, the peak.
        const double turns = (frame - 1) / wave.periodFrames + wave.phaseTurns;
        pose.*wave.number += wave.amplitude * std::sin(2 * PI * turns);
    }
    return pose;
}

}  // namespace fuselo
