/*
 * Turns an art node and its children into a `Track` of keys and waves. `read()` applies the node
 * to the starting key; each later key begins as a copy of the one before it and overrides what its
 * own node names. Keys and waves find pose members through the same table. Content from the index
 * is cached in `contents_`, so nodes naming the same thing share one `Content`.
 */
#include <array>

#include "platform/art/ArtIndex.h"
#include "platform/art/ArtReader.h"
#include "platform/core/Strings.h"

namespace fuselo {

namespace {

/// `scale` comes first, so that `sx` and `sy` can refine it.
constexpr std::array<std::pair<std::string_view, double Pose::*>, 12> NUMBERS{{
    {"scale", &Pose::scaleX},
    {"scale", &Pose::scaleY},
    {"sx", &Pose::scaleX},
    {"sy", &Pose::scaleY},
    {"x", &Pose::x},
    {"y", &Pose::y},
    {"rotate", &Pose::rotate},
    {"skew", &Pose::skew},
    {"alpha", &Pose::alpha},
    {"bright", &Pose::bright},
    {"tintAmount", &Pose::tintAmount},
    {"frame", &Pose::frame},
}};

Ease easeOf(const ArtNode& node, Ease fallback) {
    // In the order of `Ease`.
    return static_cast<Ease>(
        node.choice("ease", {"linear", "in", "out", "inOut", "cubicOut", "back", "bounce", "hold"},
                    static_cast<int>(fallback)));
}

// Adds one wave for each table row whose attribute is present, all with the node's period and
// phase. As "scale" has two rows, `scale="0.1"` alone adds two waves, one for each axis.
void addWaves(Track& track, const ArtNode& node) {
    node.allowOnly({"period phase x y scale sx sy rotate skew alpha bright tintAmount"});
    const double period = node.number("period", 0);
    // A missing period reads as 0, so it is refused here too.
    if (period <= 0) {
        throw node.error("a wave needs a period above 0");
    }
    for (const auto& [key, number] : NUMBERS) {
        if (node.has(key)) {
            track.waves.push_back({number, node.number(key, 0), period, node.number("phase", 0)});
        }
    }
}

/// The drawing as "sheet#id".
std::string fullDrawingName(const ArtNode& node) {
    // A bare "hand" in a file whose root has the sheet "hero" becomes "hero#hand".
    const std::string name = node.text("draw");
    return contains(name, "#") ? name : concat(node.file().root.attribute("sheet"), "#", name);
}

// `pieces[1]` relies on `fullDrawingName` having put a '#' into the name. A kind other than "draw"
// and "symbol" is looked up as an armature.
Content findContent(const ArtNode& node, std::string_view kind, const std::string& name,
                    ArtIndex& index) {
    if (kind == "draw") {
        const auto pieces = split(name, '#');
        if (Sheet* sheet = index.sheet(pieces[0]); sheet && sheet->has(pieces[1])) {
            return {DrawingContent{sheet, pieces[1]}};
        }
    } else if (kind == "symbol") {
        if (auto symbol = index.symbol(name)) {
            return {symbol};
        }
    } else if (auto armature = index.armature(name)) {
        return {armature};
    }
    throw node.error(concat("there is no ", kind == "draw" ? "drawing" : kind, " '", name, "'"));
}

}  // namespace

// The first kind present wins. Null means that the node names no content, and `change` then keeps
// what the key has.
Ref<const Content> TrackReader::contentOf(const ArtNode& node) {
    for (const std::string_view kind : {"draw", "symbol", "armature"}) {
        if (!node.has(kind)) {
            continue;
        }
        const std::string name = kind == "draw" ? fullDrawingName(node) : node.text(kind);
        // The kind is part of the cache key, so a symbol and an armature of the same name stay
        // apart. If `findContent` throws, the entry stays null and the next request searches
        // again.
        auto& content = contents_[concat(kind, " ", name)];
        if (!content) {
            content = std::make_shared<Content>(findContent(node, kind, name, index_));
        }
        return content;
    }
    return nullptr;
}

void TrackReader::change(KeyFrame& key, const ArtNode& node) {
    if (node.has("tint")) {
        // Set before the loop, so that a `tintAmount` on the same node can still replace the full
        // tint.
        key.pose.tint = node.color("tint", 0);
        key.pose.tintAmount = 1;
    }
    for (const auto& [name, number] : NUMBERS) {
        // The current value is the fallback, so an absent attribute changes nothing. With
        // `scale="2" sx="3"`, both axes become 2 and then `scaleX` becomes 3.
        key.pose.*number = node.number(name, key.pose.*number);
    }
    if (auto content = contentOf(node)) {
        key.content = std::move(content);
    }
    key.show = node.flag("show", key.show);
    key.z = node.integer("z", key.z);
    if (node.has("play")) {
        key.play = node.text("play");
    }
}

Track TrackReader::read(const ArtNode& node, const std::vector<ArtNode>& children, KeyFrame start) {
    change(start, node);
    const Ease usualEase = easeOf(node, Ease::Linear);
    Track track{.keys = {std::move(start)}};
    for (const ArtNode& child : children) {
        if (child.tag() == "wave") {
            addWaves(track, child);
        } else if (child.tag() == "key") {
            child.allowOnly({"at", STATE_ATTRIBUTES, forBone_ ? BONE_ATTRIBUTES : ""});
            child.required("at");
            const double at = child.number("at", 1);
            if (at < track.keys.back().at) {
                throw child.error("the key comes before the one above it, or before its layer");
            }
            // A key at the time of the last one changes that key in place. A start at 1 with keys
            // at 1, 5 and 5 gives two keys.
            if (at > track.keys.back().at) {
                KeyFrame next = track.keys.back();
                next.at = at;
                next.ease = usualEase;
                // Pose and content carry over, but `play` belongs to the key that names it.
                next.play.clear();
                track.keys.push_back(std::move(next));
            }
            change(track.keys.back(), child);
            track.keys.back().ease = easeOf(child, track.keys.back().ease);
        }
    }
    return track;
}

}  // namespace fuselo
