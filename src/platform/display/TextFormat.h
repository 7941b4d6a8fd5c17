#pragma once

#include <string>

#include "platform/geometry/Color.h"

namespace fuselo {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextFormat {
    /// A family, or one of the aliases that `Fonts` knows.
    std::string font = "Comfortaa";
    double size = 12;
    Rgb color = 0x000000;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TextAlign align = TextAlign::Left;

    /// A stroke behind the letters; half of its width shows.
    Rgb outlineColor = 0x000000;
    double outlineWidth = 0;

    /// A stroke in the text's own colour that fattens it.
    double weight = 0;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace fuselo
