#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/geometry/Color.h"
#include "platform/geometry/Geometry.h"
#include "platform/tween/Ease.h"

namespace fuselo {

struct Content;

/// The numbers of a layer or a bone that travel between keys. Angles are degrees.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotate = 0;
    double skew = 0;
    double alpha = 1;
    double bright = 0;
    double tintAmount = 0;

    /// The frame that a child clip is held on; 0 lets it play.
    double frame = 0;
    Rgb tint = 0;

    bool operator==(const Pose&) const = default;

    Transform transform() const;
    ColorTransform colorTransform() const;
};

/// What a timeline reads on every frame comes before the pose, which a still key is not asked for.
struct KeyFrame {
    double at = 1;
    Ref<const Content> content;
    bool show = true;
    int z = 0;

    /// How the pose is reached from the key before.
    Ease ease = Ease::Linear;

    /// The animation that a bone's armature is told to play on this key, if any.
    std::string play;
    Pose pose;
};

/// A sine that is added to one number of the pose.
struct Wave {
    double Pose::*number;
    double amplitude;
    double periodFrames;
    double phaseTurns;
};

/// How one layer of a timeline, or one bone in an animation, changes with time. It has at least one
/// key, and its keys are in order.
struct Track {
    /// The frames over which one key holds, and whether the pose stands still over them: no wave
    /// moves it and the next key, if any, has the same pose.
    struct KeySpan {
        std::size_t index = 0;
        double from = 0;
        double until = 0;
        bool still = false;

        bool holds(double frame) const { return from <= frame && frame < until; }
    };

    /// The key that holds at that frame.
    const KeyFrame& keyAt(double frame) const { return keys[spanAt(frame).index]; }

    /// Time mostly moves on a little, so the key at `near` and the one after it are tried before
    /// the keys are searched; any number will do.
    KeySpan spanAt(double frame, std::size_t near = 0) const;

    Pose poseAt(double frame, bool tweened = true) const {
        return poseAt(frame, keyAt(frame), tweened);
    }

    /// For a `key` of this track that holds at that frame.
    Pose poseAt(double frame, const KeyFrame& key, bool tweened = true) const;

    std::vector<KeyFrame> keys;
    std::vector<Wave> waves;
};

}  // namespace fuselo
