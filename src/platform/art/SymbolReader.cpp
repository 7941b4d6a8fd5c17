/*
 * Turns an art element into a `SymbolDefinition`. `readSymbol` starts a `SymbolReader` on the
 * outer element; a `<clip>` or `<group>` among its layers gets a reader of its own, so symbols
 * nest to any depth. Each reader goes over its children in passes, because a `<goto>` may name a
 * label and a mask may name a layer that stands further down.
 */
#include <algorithm>

#include "platform/art/ArtReader.h"
#include "platform/core/Strings.h"

namespace fuselo {

namespace {

constexpr std::string_view SYMBOL_ATTRIBUTES = "name frames bounds crop class";
constexpr std::string_view LAYER_ATTRIBUTES = "name from to sync mask";
constexpr std::string_view RECT_ATTRIBUTES = "width height fill radius";
constexpr std::string_view TEXT_ATTRIBUTES =
    "width height size color align valign outline outlineWidth font bold italic wrap weight fit";
// The colour of text, outlines and rectangles that name none.
constexpr Rgb INK = 0x33204A;

// These describe how the element around them moves, so they go to `TrackReader` and are not
// layers.
bool isTrackPart(const ArtNode& node) {
    return node.tag() == "key" || node.tag() == "wave";
}

TextContent readText(const ArtNode& node) {
    TextFormat format;
    if (node.has("font")) {
        format.font = node.text("font");
    }
    // Read before the outline and the height, whose usual values depend on it: size 20 gives a
    // height of 26 and, if an outline colour is given, an outline 6 wide.
    format.size = node.number("size", format.size);
    format.color = node.color("color", INK);
    format.bold = node.flag("bold", true);
    format.italic = node.flag("italic", false);
    // The position in the list is cast to the enum, so both must keep the same order.
    format.align = static_cast<TextAlign>(node.choice("align", {"left", "center", "right"}, 0));
    format.outlineColor = node.color("outline", INK);
    format.outlineWidth = node.number("outlineWidth", node.has("outline") ? format.size * 0.3 : 0);
    format.weight = node.number("weight", 0);
    return {node.body(),
            format,
            node.number("width", 100),
            node.number("height", format.size * 1.3),
            static_cast<VerticalAlign>(node.choice("valign", {"top", "middle", "bottom"}, 0)),
            node.flag("wrap", false),
            node.flag("fit", false)};
}

// Reads one symbol, once: `read` adds to the same `symbol_` that it returns. The node is held by
// reference and must outlive the reader.
class SymbolReader {
public:
    // `usualFrames` is the length of a symbol that does not state its own.
    SymbolReader(const ArtNode& node, ArtIndex& index, int usualFrames)
        : node_(node), index_(index), children_(node.children()) {
        symbol_->className = node.text("class");
        symbol_->frames = node.integer("frames", usualFrames);
        symbol_->bounds = node.rect("bounds");
        symbol_->crop = node.rect("crop");
        if (symbol_->frames < 1) {
            throw node.error("a symbol needs at least one frame");
        }
    }

    Ref<SymbolDefinition> read() {
        // Points into `children_`, which must not change meanwhile. Its entries match
        // `symbol_->layers` one for one.
        std::vector<const ArtNode*> layerNodes;
        for (const ArtNode& child : children_) {
            if (child.tag() == "label") {
                child.allowOnly({"at name"});
                symbol_->labels.push_back({child.required("name"), frameOf(child, "at")});
            } else if (child.tag() != "stop" && child.tag() != "goto" &&
                       !(isTrackPart(child) && node_.tag() != "symbol")) {
                // Any other tag counts as a layer, and `ownContent` throws for one it does not
                // know. Keys and waves directly in a `<symbol>` end there too, as no layer around
                // them could move.
                symbol_->layers.push_back(readLayer(child));
                layerNodes.push_back(&child);
            }
        }
        // Has to come before `readActions`: if a name stands twice, a `<goto>` then finds the
        // label with the earliest frame. Labels on the same frame keep their order in the file.
        std::ranges::stable_sort(symbol_->labels, {}, &FrameLabel::frame);
        readActions();
        for (std::size_t layer = 0; layer < layerNodes.size(); ++layer) {
            // Masks are stored as positions in `layers`, so the layers must not be sorted or
            // removed afterwards.
            symbol_->layers[layer].maskLayer = maskOf(*layerNodes[layer]);
        }
        return symbol_;
    }

private:
    // Frames count from 1, which is also the value when the attribute is absent: a bare `<stop>`
    // acts on frame 1.
    int frameOf(const ArtNode& node, std::string_view key) const {
        const int frame = node.integer(key, 1);
        if (frame < 1 || frame > symbol_->frames) {
            throw node.error(concat("the symbol has no frame ", std::to_string(frame)));
        }
        return frame;
    }

    void readActions() {
        for (const ArtNode& child : children_) {
            if (child.tag() == "stop") {
                child.allowOnly({"at"});
                symbol_->actions.push_back({frameOf(child, "at"), std::nullopt});
            } else if (child.tag() == "goto") {
                child.allowOnly({"at to"});
                const auto& labels = symbol_->labels;
                const auto label =
                    std::ranges::find(labels, child.required("to"), &FrameLabel::name);
                // Labels come first, so a label named `5` hides the frame of that number.
                const int target = label == labels.end() ? frameOf(child, "to") : label->frame;
                symbol_->actions.push_back({frameOf(child, "at"), target});
            }
        }
    }

    std::optional<std::size_t> maskOf(const ArtNode& node) const {
        if (!node.has("mask")) {
            return std::nullopt;
        }
        const auto& layers = symbol_->layers;
        const auto mask = std::ranges::find(layers, node.required("mask"), &LayerDefinition::name);
        // Comparing names also rules out another layer that shares this layer's name.
        if (mask == layers.end() || mask->name == node.text("name")) {
            throw node.error(concat("no other layer is named '", node.text("mask"), "'"));
        }
        return mask - layers.begin();
    }

    /// The content that the element itself is, if it is not a plain `<layer>`.
    Ref<const Content> ownContent(const ArtNode& node) {
        const auto allow = [&](std::string_view more) {
            node.allowOnly({LAYER_ATTRIBUTES, TrackReader::STATE_ATTRIBUTES, more});
        };
        const auto content = [](auto what) { return std::make_shared<Content>(Content{what}); };
        if (node.tag() == "clip" || node.tag() == "group") {
            allow(SYMBOL_ATTRIBUTES);
            // A group usually lasts as long as the symbol around it, since it follows that
            // timeline: in a symbol of 40 frames it has 40, where a clip has 1.
            const int frames = node.tag() == "group" ? symbol_->frames : 1;
            return content(Ref<const SymbolDefinition>(SymbolReader(node, index_, frames).read()));
        }
        // Clips and groups have returned by now, as their children are layers. The other elements
        // may hold only keys and waves.
        for (const ArtNode& child : node.children()) {
            if (!isTrackPart(child)) {
                throw child.error(concat("<", child.tag(), "> cannot stand in <", node.tag(), ">"));
            }
        }
        if (node.tag() == "text") {
            allow(TEXT_ATTRIBUTES);
            return content(readText(node));
        }
        if (node.tag() == "rect") {
            allow(RECT_ATTRIBUTES);
            const Rect rect{0, 0, node.number("width", 0), node.number("height", 0)};
            return content(RectContent{rect, node.color("fill", INK), node.number("radius", 0)});
        }
        if (node.tag() != "layer") {
            throw node.error(concat("<", node.tag(), "> cannot stand in a symbol"));
        }
        allow("");
        // A plain `<layer>` has no content of its own, so its first key starts without any.
        return nullptr;
    }

    // `start` carries the element's own content and first frame to the `TrackReader`, so both must
    // be set before the track is read.
    LayerDefinition readLayer(const ArtNode& node) {
        LayerDefinition layer;
        KeyFrame start;
        start.content = ownContent(node);
        layer.name = node.text("name");
        layer.from = node.integer("from", 1);
        layer.to = node.integer("to", symbol_->frames);
        start.at = layer.from;
        layer.track = TrackReader(index_, false).read(node, node.children(), start);
        if (node.has("sync")) {
            layer.syncFrame = node.integer("sync", 1);
        } else if (node.tag() == "group") {
            // Makes the frame numbers of group and symbol agree: a group from frame 5 shows its
            // own frame 5 there. Other elements without `sync` do not follow the timeline.
            layer.syncFrame = layer.from;
        }
        return layer;
    }

    const ArtNode& node_;
    ArtIndex& index_;
    std::vector<ArtNode> children_;
    Ref<SymbolDefinition> symbol_ = std::make_shared<SymbolDefinition>();
};

}  // namespace

// Only the outer symbol gets a name. The reader does not check the attributes of its own node, so
// that is done here, and in `ownContent` for nested symbols.
Ref<const SymbolDefinition> readSymbol(const ArtNode& node, ArtIndex& index) {
    node.allowOnly({SYMBOL_ATTRIBUTES});
    auto symbol = SymbolReader(node, index, 1).read();
    symbol->name = node.text("name");
    return symbol;
}

}  // namespace fuselo
