#pragma once

#include <optional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/paint/Graphic.h"

namespace fuselo {

class FragmentFilter;
class QuadBatch;

/// How an object's own space lies in a draw list.
struct DrawState {
    Matrix matrix;
    ColorTransform color;

    /// In the list's space.
    std::optional<Rect> clip;

    bool operator==(const DrawState&) const = default;

    void clipTo(const Rect& rect) { clip = clip ? clip->intersected(rect) : rect; }
};

struct DrawItem {
    Ref<const Graphic> graphic;
    DrawState state;
    bool smoothing = true;

    /// In the list's space.
    Rect bounds() const;
};

/// The display list made flat: the graphics that show, back to front. Both painters work from it.
class DrawList {
public:
    /// Something that only the GPU painter does, before it draws the item at `position`.
    struct GpuStep {
        enum class Kind { BeginFilter, EndFilter, Quads };

        Kind kind;
        std::size_t position;
        DrawState state;
        FragmentFilter* filter = nullptr;
        const QuadBatch* quads = nullptr;
    };

    /// Leaves out what cannot be seen.
    void add(const Ref<const Graphic>& graphic, const DrawState& state, bool smoothing = true);
    void clear();

    Rect bounds() const;

    /// Paints every item straight from its vectors: sharp, and too slow for every frame.
    void paint(const Canvas& canvas) const;

    void addTo(Fingerprint& fingerprint) const;

    std::vector<DrawItem> items;
    std::vector<GpuStep> gpuSteps;
};

}  // namespace fuselo
