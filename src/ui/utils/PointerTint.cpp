/*
 * Recolours one object according to what the pointer does on another, with one listener for each
 * row of a table.
 */
#include "ui/utils/PointerTint.h"

#include "platform/input/InputEvents.h"

namespace fuselo {

namespace {

constexpr ColorTransform WARM{.blueMultiplier = 0.68, .redOffset = 22, .greenOffset = 16};
constexpr ColorTransform DARK{
    .redMultiplier = 0.9, .greenMultiplier = 0.84, .blueMultiplier = 0.72};

constexpr std::pair<std::string_view, ColorTransform> TINTS[] = {
    {MouseEvent::MOUSE_OVER, WARM},
    {MouseEvent::MOUSE_DOWN, DARK},
    {MouseEvent::MOUSE_UP, WARM},
    {MouseEvent::MOUSE_OUT, {}},
};

}  // namespace

void tintUnderPointer(Object* owner, DisplayObject& target, DisplayObject& face) {
    for (const auto& [type, tint] : TINTS) {
        target.addEventListener(type,
                                {owner, [&face, color = tint] { face.setColorTransform(color); }});
    }
}

}  // namespace fuselo
