#pragma once

#include <string_view>

#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

/// The colours and pieces that the controls drawn by code share with the screens' art.
namespace fuselo::look {

constexpr Rgb INK = 0x33204A;
constexpr Rgb WHITE = 0xFFFFFF;
constexpr Rgb CREAM = 0xFFF3D6;
constexpr Rgb CREAM_SHADE = 0xE8C79C;
constexpr Rgb YELLOW = 0xFFD332;
constexpr Rgb GREEN = 0x3C9E45;

/// A rounded plate with an ink outline, a darker lip and a shadow.
void drawPlate(Shape& shape, const Rect& area, Rgb fill);

/// One line of ink text, centred in the height of the box and shrunk to its width.
Ref<TextField> makeLabel(std::string_view text, const Rect& box, double size,
                         TextAlign align = TextAlign::Left);

}  // namespace fuselo::look
