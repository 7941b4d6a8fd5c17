/*
 * Brings a clip's children into line with its symbol's layers at a given frame. `show` passes over
 * layers whose quiet range holds the frame; for the others `showLayer` keeps or replaces the
 * child, `applyPose` places it, and `quietAfter` works out when to look again. Masks are linked in
 * a second pass, once every layer has its child.
 */
#include "platform/display/ClipTimeline.h"

#include <algorithm>
#include <cmath>

namespace fuselo {

// `slots_`, `quiet_` and `masks_` read `symbol_`, so it must stay declared before them. The quiet
// ranges start out empty, so the first `show` visits every layer.
ClipTimeline::ClipTimeline(Clip& clip, Ref<const SymbolDefinition> symbol)
    : clip_(clip),
      symbol_(std::move(symbol)),
      slots_(symbol_->layers.size()),
      quiet_(symbol_->layers.size()),
      masks_(std::ranges::any_of(symbol_->layers, [](const LayerDefinition& layer) {
          return layer.maskLayer.has_value();
      })) {}

void ClipTimeline::show(int frame) {
    for (std::size_t layer = 0; layer < slots_.size(); ++layer) {
        if (!quiet_[layer].holds(frame)) {
            showLayer(layer, frame);
            quiet_[layer] = quietAfter(layer, frame);
        }
    }
    if (!masks_) {
        return;
    }
    for (std::size_t layer = 0; layer < slots_.size(); ++layer) {
        const auto mask = symbol_->layers[layer].maskLayer;
        if (mask && slots_[*mask].child) {
            slots_[*mask].child->setVisible(false);
        }
        // The mask's child may have been replaced while the masked one stayed, so the link is
        // compared on every frame.
        if (mask && slots_[layer].child && slots_[layer].child->mask() != slots_[*mask].child) {
            slots_[layer].child->setMask(slots_[*mask].child);
        }
    }
}

void ClipTimeline::showLayer(std::size_t layer, int frame) {
    const LayerDefinition& definition = symbol_->layers[layer];
    Slot& slot = slots_[layer];
    if (!slot.span.holds(frame)) {
        slot.span = definition.track.spanAt(frame, slot.span.index);
    }
    const KeyFrame& key = definition.track.keys[slot.span.index];
    const bool shows = key.show && frame >= definition.from && frame <= definition.to;
    const Content* content = shows ? key.content.get() : nullptr;

    // The same content under a new key keeps its child, with whatever code has set on it. The
    // parent test leaves alone a child that code has taken out.
    if (content == slot.content) {
        if (slot.child && slot.child->parent() == &clip_) {
            applyPose(slot, definition, key, frame);
        }
        return;
    }
    // The slot is refilled before the old child goes, since removing it can run listeners. This
    // also forgets the old pose, so the new child gets its own in full.
    clip_.removeChild(std::exchange(slot, {content, slot.span}).child);
    if (content) {
        const auto child = content->instantiate(definition.name);
        slot.child = child;
        slot.childClip = dynamic_cast<Clip*>(child.get());
        // Posed before it is added, so listeners for the stage event find it in place.
        applyPose(slot, definition, key, frame);
        clip_.addChildAt(child, insertionIndex(layer));
    }
}

void ClipTimeline::applyPose(Slot& slot, const LayerDefinition& layer, const KeyFrame& key,
                             int frame) {
    const bool newKey = std::exchange(slot.posedKey, slot.span.index) != slot.span.index;
    if (newKey || !slot.span.still) {
        const Pose pose = layer.track.poseAt(frame, key);
        if (pose != slot.pose) {
            slot.pose = pose;
            slot.child->setTransform(pose.transform());
            slot.child->setColorTransform(pose.colorTransform());
            if (slot.childClip && pose.frame > 0) {
                slot.childClip->gotoAndStop(static_cast<int>(std::lround(pose.frame)));
            }
        }
    }
    // Runs the child in step with the clip. With `from` 10, `syncFrame` 3 and 5 frames, frame 10
    // gives 2 steps and child frame 3; frame 13 gives 5 steps and wraps to child frame 1. Adding
    // `length` keeps negative steps in range.
    if (slot.childClip && layer.syncFrame) {
        const int length = slot.childClip->totalFrames();
        const int steps = frame - layer.from + *layer.syncFrame - 1;
        slot.childClip->gotoAndStop((steps % length + length) % length + 1);
    }
}

// Expects the slot as `showLayer` left it for this frame. For a key from 1 until 20 on a layer
// that shows from 5 to 12, frame 3 gives 1 until 5, frame 8 gives 5 until 13, and frame 15 gives
// 13 until 20.
ClipTimeline::Quiet ClipTimeline::quietAfter(std::size_t layer, int frame) const {
    const LayerDefinition& definition = symbol_->layers[layer];
    const Slot& slot = slots_[layer];
    // A shown child has nothing new to take while its key stands still and has been posed, and
    // nothing follows the clip's frame.
    if (slot.content &&
        (!slot.span.still || definition.syncFrame || slot.posedKey != slot.span.index)) {
        // An empty range holds no frame, so the layer is looked at again next time.
        return {};
    }
    constexpr int NEVER = std::numeric_limits<int>::max();
    constexpr int EVER = std::numeric_limits<int>::min();
    // Rounding up suits both ends: a span from 4.5 begins at frame 5, and one until 4.5 still
    // holds frame 4. The limits keep the conversion to `int` defined.
    const auto frameAtOrAfter = [](double at) {
        return at < EVER ? EVER : at > NEVER ? NEVER : static_cast<int>(std::ceil(at));
    };
    // Also the frames on which the layer starts or stops showing are where it may change.
    Quiet quiet{.from = frameAtOrAfter(slot.span.from), .until = frameAtOrAfter(slot.span.until)};
    if (frame < definition.from) {
        quiet.until = std::min(quiet.until, definition.from);
    } else if (frame > definition.to) {
        quiet.from = std::max(quiet.from, definition.to + 1);
    } else {
        quiet.from = std::max(quiet.from, definition.from);
        quiet.until = std::min(quiet.until, definition.to + 1);
    }
    return quiet;
}

// Places a child just above the nearest lower layer that still has its child in the clip, or at
// the bottom if there is none. Indices are asked for afresh, because code may have added or moved
// children.
int ClipTimeline::insertionIndex(std::size_t layer) const {
    while (layer-- > 0) {
        if (const int index = clip_.getChildIndex(slots_[layer].child); index >= 0) {
            return index + 1;
        }
    }
    return 0;
}

}  // namespace fuselo
