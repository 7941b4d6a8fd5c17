#pragma once

#include <string>
#include <string_view>

#include "foundation/data/Cell.h"
#include "platform/display/Clip.h"

namespace fuselo::legacy {

/// Makes layout clips from the text grids in assets/legacy/layouts, whose README has the signs. The
/// clip's child "editorGridMc" holds a sprite "grad_<x>_<y>" for each cell, and the name of that
/// sprite's topmost child is the cell's code. A missing or malformed grid is a `DataError`.
struct Layouts {
    static Ref<Clip> load(std::string_view name);

    /// The clip is named after the file, for the errors of whoever reads it.
    static Ref<Clip> parse(std::string_view text, const std::string& file);

    static std::string codeAt(const Clip& layout, Cell cell);
};

}  // namespace fuselo::legacy
