#pragma once

#include <optional>
#include <set>

#include "platform/display/DisplayObject.h"
#include "platform/input/InputEvents.h"

namespace fuselo {

/// Turns what the host hears of keys and pointer into events on the display list. Positions are
/// in the stage's pixels.
class Input {
public:
    /// A key that is held already is sent as a repeat.
    void keyDown(int keyCode, char32_t character = 0);
    void keyUp(int keyCode);

    /// Sends each character of a UTF-8 text as the press of a key without a code.
    void typeText(const std::string& text);

    void pointerMove(Point point);
    void pointerDown();
    void pointerUp();
    void pointerLeave();
    void secondaryDown();
    void wheel(int lines);

    /// Losing the window's focus releases every held key.
    void setWindowFocus(bool focused);

    /// Looks again at what lies under a pointer that has not moved.
    void refreshHover();

    /// The object follows the pointer, its position kept within `bounds`, until `stopDrag`.
    void startDrag(AnyDisplay object, std::optional<Rect> bounds = {});
    void stopDrag() { drag_ = {}; }

    Point pointer() const { return pointer_; }
    bool wantsHandCursor() const;

    /// Whether an input field has the keyboard focus.
    bool wantsText() const;

private:
    struct Drag {
        Weak<DisplayObject> object;
        Point grip;
        std::optional<Rect> bounds;
    };

    void sendKey(KeyboardEvent event);
    void send(DisplayObject* target, std::string_view type, int delta = 0) const;
    DisplayObject* hoveredObject() const;
    void hover(DisplayObject* target);
    void followDrag() const;

    std::set<int> heldKeys_;
    Point pointer_;
    bool pointerInside_ = false;
    bool buttonDown_ = false;
    bool windowFocused_ = true;

    /// The hovered object, then its ancestors.
    std::vector<Weak<DisplayObject>> hovered_;
    Weak<DisplayObject> pressed_;
    Weak<DisplayObject> lastClicked_;
    double lastClickSeconds_ = 0;
    Drag drag_;
};

/// The input of this run.
Input& theInput();

}  // namespace fuselo
