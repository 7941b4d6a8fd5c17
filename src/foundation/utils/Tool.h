#pragma once

#include <algorithm>
#include <array>
#include <set>
#include <type_traits>
#include <vector>

#include "foundation/data/Cell.h"
#include "platform/display/Clip.h"

namespace fuselo {

/// Marked cells, also outside the grid.
using CellSet = std::set<Cell>;

/// Small operations on lists, cells and display trees that both engines share.
struct Tool {
    /// Right, left, down, up: the order in which a cell's neighbours are visited.
    static constexpr std::array<Cell, 4> DIRECTIONS{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

    /// Appends the item unless the list holds it already.
    template <class T>
    static void safeAdd(std::vector<T>& list, const std::type_identity_t<T>& item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) {
            list.push_back(item);
        }
    }

    /// Removes the first occurrence, if there is one.
    template <class T>
    static void safeRemove(std::vector<T>& list, const std::type_identity_t<T>& item) {
        const auto found = std::find(list.begin(), list.end(), item);
        if (found != list.end()) {
            list.erase(found);
        }
    }

    static void registNode(CellSet& table, int x, int y) { table.insert({x, y}); }
    static bool containsInMap(const CellSet& table, int x, int y) { return table.contains({x, y}); }

    static Ref<Container> createEmptySprite() { return create<Container>(); }

    /// Stops a clip, and takes a container's filters and children away. Null is ignored.
    static void clearMC(AnyDisplay container, bool clearChildren = false);

    /// Only takes the children away.
    static void clearVeloraDisplay(AnyDisplay container, bool clearChildren = false);

    static ColorMatrixFilter getGrayFilter();

    /// Freezes the face of a dressed character on its first frame, and lets it play again.
    static void stopExpressClipInMc(AnyDisplay character);
    static void playExpressClipInMc(AnyDisplay character);

    /// Whether two grid objects overlap. Touching edges do not.
    static bool cutTest(const Rect& a, const Rect& b) { return a.intersects(b); }

    /// A breaking box that rests on its last frame.
    static Ref<Clip> CreateBoxExpMovie();
};

}  // namespace fuselo
