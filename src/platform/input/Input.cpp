/*
 * Keeps the state of keys and pointer between host calls and dispatches events from it. Key events
 * go to the stage's focus, or to the stage itself when nothing has focus. Pointer events go to the
 * front of the hover chain, which is looked up again before presses, releases and wheel turns
 * because the display list may have changed under a still pointer. A press is remembered until the
 * release, which decides whether it was a click. Display objects are held weakly, so a listener
 * may remove one between two events.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include <glib.h>

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace fuselo {

namespace {

constexpr double DOUBLE_CLICK_SECONDS = 0.4;

}  // namespace

void Input::keyDown(int keyCode, char32_t character) {
    KeyboardEvent event(KeyboardEvent::KEY_DOWN, keyCode);
    event.charCode = character;
    event.isRepeat = !heldKeys_.insert(keyCode).second;
    sendKey(event);
}

void Input::keyUp(int keyCode) {
    // A key that is not held sends nothing, so a release that arrives after the window lost focus
    // is not reported twice.
    if (heldKeys_.erase(keyCode) > 0) {
        sendKey({KeyboardEvent::KEY_UP, keyCode});
    }
}

void Input::typeText(const std::string& text) {
    // Stepping through the letters needs valid UTF-8, so one bad byte drops the whole text.
    if (g_utf8_validate(text.c_str(), -1, nullptr) == FALSE) {
        return;
    }
    for (const char* letter = text.c_str(); *letter != '\0'; letter = g_utf8_next_char(letter)) {
        KeyboardEvent event(KeyboardEvent::KEY_DOWN, 0);
        event.charCode = g_utf8_get_char(letter);
        sendKey(event);
    }
}

void Input::sendKey(KeyboardEvent event) {
    // The held keys have changed by now: pressing Shift reports shift as true, releasing it as
    // false.
    event.modifiers = {heldKeys_.contains(Key::CONTROL), heldKeys_.contains(Key::SHIFT),
                       heldKeys_.contains(Key::ALT)};
    DisplayObject* focus = theStage().focus();
    (focus ? focus : &theStage())->dispatchEvent(event);
}

void Input::setWindowFocus(bool focused) {
    if (focused == std::exchange(windowFocused_, focused)) {
        return;
    }
    // Each keyUp erases its key before dispatching, so the loop starts again from the set as it
    // then is.
    while (!focused && !heldKeys_.empty()) {
        keyUp(*heldKeys_.begin());
    }
    theStage().dispatchEvent(focused ? Event::ACTIVATE : Event::DEACTIVATE);
}

void Input::send(DisplayObject* target, std::string_view type, int delta) const {
    if (target) {
        MouseEvent event(type, pointer_);
        event.buttonDown = buttonDown_;
        event.delta = delta;
        target->dispatchEvent(event);
    }
}

DisplayObject* Input::hoveredObject() const {
    return hovered_.empty() ? nullptr : hovered_.front().get();
}

void Input::refreshHover() {
    if (pointerInside_) {
        DisplayObject* hit = theStage().hitTest(pointer_);
        hover(hit ? hit : &theStage());
    }
}

void Input::hover(DisplayObject* target) {
    std::vector<Weak<DisplayObject>> chain;
    for (DisplayObject* object = target; object; object = object->parent()) {
        chain.emplace_back(object);
    }
    if (chain == hovered_) {
        return;
    }
    const auto previous = std::exchange(hovered_, chain);
    const bool sameTarget = !previous.empty() && previous.front().get() == target;
    // Going from button A to button B in one panel sends out and roll-out to A, then roll-over and
    // over to B. The panel is in both chains and gets no roll.
    const auto roll = [this](const auto& objects, const auto& unless, std::string_view type) {
        for (const auto& object : objects) {
            if (std::ranges::find(unless, object) == unless.end()) {
                send(object.get(), type);
            }
        }
    };
    if (!previous.empty() && !sameTarget) {
        send(previous.front().get(), MouseEvent::MOUSE_OUT);
    }
    roll(previous, chain, MouseEvent::ROLL_OUT);
    roll(chain, previous, MouseEvent::ROLL_OVER);
    if (!sameTarget) {
        // Asks again instead of using target, which a listener may have removed by now.
        send(hoveredObject(), MouseEvent::MOUSE_OVER);
    }
}

void Input::pointerMove(Point point) {
    pointer_ = point;
    pointerInside_ = true;
    // The dragged object moves first, so that the hit test finds it in its new place.
    followDrag();
    refreshHover();
    send(hoveredObject(), MouseEvent::MOUSE_MOVE);
}

void Input::pointerLeave() {
    pointerInside_ = false;
    hover(nullptr);
}

void Input::pointerDown() {
    refreshHover();
    buttonDown_ = true;
    pressed_ = hoveredObject();
    // Pressing anything but a text field gives a null cast and so clears the focus.
    theStage().setFocus(dynamic_cast<TextField*>(pressed_.get()));
    send(pressed_.get(), MouseEvent::MOUSE_DOWN);
}

void Input::pointerUp() {
    refreshHover();
    buttonDown_ = false;
    const Weak<DisplayObject> target = hoveredObject() ? hoveredObject() : &theStage();
    const bool clicked = std::exchange(pressed_, nullptr) == target;
    send(target.get(), MouseEvent::MOUSE_UP);
    if (!clicked) {
        return;
    }
    const bool twice =
        lastClicked_ == target && clockSeconds() - lastClickSeconds_ <= DOUBLE_CLICK_SECONDS;
    // Forgetting the target after a double click makes a third quick click a single one: clicks at
    // 0, 0.3 and 0.6 seconds give one double click, at 0.3.
    lastClicked_ = twice ? nullptr : target;
    lastClickSeconds_ = clockSeconds();
    send(target.get(), MouseEvent::CLICK);
    if (twice) {
        send(target.get(), MouseEvent::DOUBLE_CLICK);
    }
}

void Input::secondaryDown() {
    refreshHover();
    send(hoveredObject(), MouseEvent::CONTEXT_MENU);
}

void Input::wheel(int lines) {
    refreshHover();
    send(hoveredObject(), MouseEvent::MOUSE_WHEEL, lines);
}

void Input::startDrag(AnyDisplay object, std::optional<Rect> bounds) {
    if (const Container* parent = object.object->parent()) {
        // The grip keeps the object from jumping to the pointer: grabbed at 130 with its position
        // at 100, it goes to 120 when the pointer reaches 150.
        drag_ = {object.object, parent->mousePosition() - object.object->position(), bounds};
    }
}

void Input::followDrag() const {
    // An object without a parent stays put, but the drag remains and resumes once it has one
    // again.
    if (!drag_.object || !drag_.object->parent()) {
        return;
    }
    Point place = drag_.object->parent()->mousePosition() - drag_.grip;
    if (const auto& bounds = drag_.bounds) {
        place = {std::max(bounds->x, std::min(place.x, bounds->right())),
                 std::max(bounds->y, std::min(place.y, bounds->bottom()))};
    }
    drag_.object->setPosition(place);
}

bool Input::wantsHandCursor() const {
    // The whole chain counts, so a child of a button shows the hand too.
    return std::ranges::any_of(hovered_,
                               [](const auto& object) { return object && object->buttonMode(); });
}

bool Input::wantsText() const {
    const auto* field = dynamic_cast<TextField*>(theStage().focus());
    return field && field->isInput();
}

Input& theInput() {
    return perRun<Input>();
}

}  // namespace fuselo
