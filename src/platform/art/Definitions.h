#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/art/Track.h"
#include "platform/display/Clip.h"
#include "platform/display/TextFormat.h"

namespace fuselo {

class Sheet;
struct ArmatureDefinition;

struct DrawingContent {
    Sheet* sheet;
    std::string id;
};

struct RectContent {
    Rect rect;
    Rgb fill;
    double radius;
};

struct TextContent {
    std::string text;
    TextFormat format;
    double width;
    double height;
    VerticalAlign verticalAlign;
    bool wrap;
    bool fit;
};

/// What a layer or a bone shows. One layer has one `Content` object for each different thing, so
/// comparing addresses tells whether a child must be made anew.
struct Content {
    std::variant<DrawingContent, RectContent, TextContent, Ref<const SymbolDefinition>,
                 Ref<const ArmatureDefinition>>
        what;

    /// A new display object of anything but an armature.
    Ref<DisplayObject> instantiate(std::string_view instanceName = {}) const;
};

struct LayerDefinition {
    std::string name;
    int from = 1;
    int to = 1;
    Track track;

    /// The child's frame on frame `from`, when it follows this timeline.
    std::optional<int> syncFrame;
    std::optional<std::size_t> maskLayer;
};

struct FrameAction {
    int at;

    /// The frame to play on from; none stops the clip.
    std::optional<int> jumpTo;
};

struct SymbolDefinition {
    /// Empty for a symbol that is written in place.
    std::string name;
    std::string className;
    int frames = 1;
    std::optional<Rect> bounds;
    std::optional<Rect> crop;
    std::vector<LayerDefinition> layers;
    std::vector<FrameLabel> labels;
    std::vector<FrameAction> actions;
};

struct BoneDefinition {
    std::string name;

    /// Always an earlier bone.
    std::optional<std::size_t> parent;
    Track rest;
};

struct AnimationDefinition {
    std::string name;
    int frames = 1;
    bool loop = false;
    std::string followOn;

    /// One for each bone.
    std::vector<Track> tracks;

    /// False for a mere pose, which need not be worked out again on every step.
    bool moves = false;

    /// In the order of their frames.
    std::vector<FrameLabel> events;
};

struct ArmatureDefinition {
    const AnimationDefinition* findAnimation(std::string_view animation) const;

    std::string name;
    double framesPerSecond = 40;
    std::vector<BoneDefinition> bones;
    std::vector<AnimationDefinition> animations;
};

}  // namespace fuselo
