#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/art/Definitions.h"

namespace fuselo {

/// Keeps the children of one clip in step with the layers of its symbol. A pose is written only
/// when it changes, so what code sets on a child holds until the art moves that child. A child that
/// code has taken out is left alone until its layer shows something else. Most layers rest on one
/// still key for many frames; each remembers the frames over which it has nothing to do, and is not
/// looked at again while the clip stays within them.
class ClipTimeline {
public:
    ClipTimeline(Clip& clip, Ref<const SymbolDefinition> symbol);

    const SymbolDefinition& symbol() const { return *symbol_; }

    void show(int frame);

private:
    struct Slot {
        const Content* content = nullptr;
        Track::KeySpan span;
        Ref<DisplayObject> child;
        Clip* childClip = nullptr;
        std::optional<Pose> pose;

        // The key that the pose was last worked out for. One whose pose stands still has nothing
        // new to give on its later frames.
        std::size_t posedKey = std::numeric_limits<std::size_t>::max();
    };

    /// The frames `from <= frame < until` on which showing a layer again would change nothing.
    struct Quiet {
        int from = 0;
        int until = 0;

        bool holds(int frame) const { return from <= frame && frame < until; }
    };

    void showLayer(std::size_t layer, int frame);
    Quiet quietAfter(std::size_t layer, int frame) const;
    static void applyPose(Slot& slot, const LayerDefinition& layer, const KeyFrame& key, int frame);
    int insertionIndex(std::size_t layer) const;

    Clip& clip_;
    Ref<const SymbolDefinition> symbol_;
    std::vector<Slot> slots_;
    /// Apart from the slots, so that a frame on which nothing moves reads little memory.
    std::vector<Quiet> quiet_;
    /// Whether any layer is masked, which most symbols have none of.
    bool masks_;
};

}  // namespace fuselo
