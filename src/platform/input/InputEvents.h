#pragma once

#include "platform/core/Event.h"
#include "platform/geometry/Geometry.h"

namespace fuselo {

/// Key codes as the web numbers them. Letters and digits are their upper-case ASCII codes.
namespace Key {
constexpr int BACKSPACE = 8;
constexpr int TAB = 9;
constexpr int ENTER = 13;
constexpr int SHIFT = 16;
constexpr int CONTROL = 17;
constexpr int ALT = 18;
constexpr int ESCAPE = 27;
constexpr int SPACE = 32;
constexpr int LEFT = 37;
constexpr int UP = 38;
constexpr int RIGHT = 39;
constexpr int DOWN = 40;
constexpr int NUMPAD_0 = 96;
constexpr int F1 = 112;
}  // namespace Key

struct Modifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

/// Starts at the object with the keyboard focus and bubbles to the stage.
class KeyboardEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";

    KeyboardEvent(std::string_view type, int keyCode) : Event(type, true), keyCode(keyCode) {}

    int keyCode;

    /// The Unicode character that the key types, or 0.
    char32_t charCode = 0;
    Modifiers modifiers;

    /// Sent by auto-repeat, while the key is held.
    bool isRepeat = false;
};

/// Starts at the object under the pointer and bubbles. ROLL_OVER and ROLL_OUT do not bubble: each
/// object gets its own when the pointer enters or leaves its whole subtree.
class MouseEvent : public Event {
public:
    static constexpr std::string_view MOUSE_DOWN = "mouseDown";
    static constexpr std::string_view MOUSE_UP = "mouseUp";
    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view DOUBLE_CLICK = "doubleClick";
    static constexpr std::string_view MOUSE_OVER = "mouseOver";
    static constexpr std::string_view MOUSE_OUT = "mouseOut";
    static constexpr std::string_view ROLL_OVER = "rollOver";
    static constexpr std::string_view ROLL_OUT = "rollOut";
    static constexpr std::string_view MOUSE_MOVE = "mouseMove";
    static constexpr std::string_view MOUSE_WHEEL = "mouseWheel";

    /// The secondary button was pressed.
    static constexpr std::string_view CONTEXT_MENU = "contextMenu";

    explicit MouseEvent(std::string_view type, Point stagePoint = {})
        : Event(type, type != ROLL_OVER && type != ROLL_OUT), stagePoint(stagePoint) {}

    Point stagePoint;
    bool buttonDown = false;

    /// Wheel lines; up is positive.
    int delta = 0;
};

}  // namespace fuselo
