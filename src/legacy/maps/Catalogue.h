#pragma once

#include <string_view>

#include "foundation/data/Cell.h"
#include "platform/display/Clip.h"

namespace fuselo::legacy {

/// The clip whose frames are every box design and most tiles.
constexpr std::string_view CATALOGUE = "_brick5";

/// Much of the arena's art is drawn for cells of this size, and shown smaller.
constexpr double ART_CELL_SIZE = 32;
constexpr double ART_SCALE = 30 / ART_CELL_SIZE;

/// A new clip of such art, at the size of the grid.
Ref<Clip> makeCellArt(std::string_view symbol);

/// Where a cell starts in the layers of the match.
Point layerPointOf(Cell cell);

}  // namespace fuselo::legacy
