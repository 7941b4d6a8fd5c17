/*
 * Builds the plates and labels that controls drawn by code have in common.
 */
#include "platform/controls/Look.h"

namespace fuselo::look {

// The order matters, as each layer covers the last. The fill ends 2.5 above the bottom, which
// leaves the shade visible as the lip, and the shadow reaches 2.5 below `area`.
void drawPlate(Shape& shape, const Rect& area, Rgb fill) {
    constexpr double RADIUS = 8;
    constexpr double LIP = 2.5;
    shape.fillRect({area.x, area.y + LIP, area.width, area.height}, INK, 0.24, RADIUS);
    shape.fillRect(area, CREAM_SHADE, 1, RADIUS);
    shape.fillRect({area.x, area.y, area.width, area.height - LIP}, fill, 1, RADIUS);
    shape.strokeRect(area, 1.8, INK, 1, RADIUS);
}

Ref<TextField> makeLabel(std::string_view text, const Rect& box, double size, TextAlign align) {
    auto label = create<TextField>();
    // The weight follows the size: 11.5 gives 0.46.
    label->setFormat(
        {.size = size, .color = INK, .bold = true, .align = align, .weight = size * 0.04});
    label->setPosition(box.topLeft());
    label->setSize(box.width, box.height);
    label->setVerticalAlign(VerticalAlign::Middle);
    label->setShrinkToFit(true);
    label->setMouseEnabled(false);
    label->setText(text);
    return label;
}

}  // namespace fuselo::look
