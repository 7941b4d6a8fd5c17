/*
 * Turns mouse events on a clip into frame changes. The shared base adds and removes the mouse
 * listeners, and its handlers end in show, which decides whether the frame may change.
 * ToggletButton overrides the handlers so that a selected button keeps its pressed frame.
 */
#include "widgets/Button.h"

#include "platform/input/InputEvents.h"

namespace fuselo {

ClipButton::ClipButton(Ref<Clip> clip) : btn_(std::move(clip)) {
    if (!btn_) {
        return;
    }
    btn_->setMouseChildren(false);
    btn_->stop();
    btn_->setButtonMode(true);
    followMouse(true);
}

void ClipButton::destroy() {
    followMouse(false);
    btn_ = nullptr;
}

void ClipButton::applyEnable(bool enable) {
    // Set before show is called, because show refuses the up frame while enable_ is false.
    enable_ = enable;
    if (!btn_) {
        return;
    }
    btn_->setMouseEnabled(enable);
    btn_->setMouseChildren(enable);
    show(enable ? UP_FRAME : DISABLED_FRAME);
    followMouse(enable);
}

void ClipButton::followMouse(bool follow) {
    if (!btn_) {
        return;
    }
    if (!follow) {
        btn_->removeEventListenersOf(this);
        return;
    }
    btn_->addEventListener(MouseEvent::MOUSE_DOWN, {this, &ClipButton::downHandle});
    btn_->addEventListener(MouseEvent::MOUSE_OVER, {this, &ClipButton::overHandle});
    btn_->addEventListener(MouseEvent::MOUSE_OUT, {this, &ClipButton::outHandle});
}

void ClipButton::show(int frame) {
    // A listener that was removed during a dispatch still hears that one event.
    if (btn_ && (enable_ || frame == DISABLED_FRAME)) {
        btn_->gotoAndStop(frame);
    }
}

bool Button::visible() const {
    return btn() && btn()->visible();
}

void Button::setVisible(bool visible) {
    if (btn()) {
        btn()->setVisible(visible);
    }
}

void Button::addEventListener(std::string_view type, const Listener& listener, int priority) {
    if (btn()) {
        btn()->addEventListener(type, listener, priority);
    }
}

void Button::removeEventListener(std::string_view type, const Listener& listener) {
    if (btn()) {
        btn()->removeEventListener(type, listener);
    }
}

bool Button::hasEventListener(std::string_view type) const {
    return btn() && btn()->hasEventListener(type);
}

bool Button::willTrigger(std::string_view type) const {
    // Asks the clip and then each of its ancestors, so a listener on a parent container is enough.
    for (const Container* object = btn().get(); object; object = object->parent()) {
        if (object->hasEventListener(type)) {
            return true;
        }
    }
    return false;
}

void Button::dispatchEvent(Event& event) {
    // The local reference keeps the clip alive through the dispatch, as a listener may call
    // destroy, which clears btn_.
    if (const Ref<Clip> clip = btn()) {
        clip->dispatchEvent(event);
    }
}

void ToggletButton::setEnable(bool enable) {
    // Without this test, enabling an enabled button would put the up frame over a selected look.
    if (enable != this->enable()) {
        applyEnable(enable);
    }
}

void ToggletButton::setIsSelect(bool selected) {
    if (!enable() || selected == isSelect_) {
        return;
    }
    isSelect_ = selected;
    show(selected ? DOWN_FRAME : UP_FRAME);
    // Selecting from code stops the mouse listeners, whereas a press leaves them on and relies on
    // isSelect_ to hold the frame.
    followMouse(!selected);
}

void ToggletButton::downHandle() {
    // A press that is still being dispatched when the button is disabled must not select it; show
    // would protect only the frame.
    if (enable()) {
        isSelect_ = true;
        show(DOWN_FRAME);
    }
}

void ToggletButton::overHandle() {
    if (!isSelect_) {
        show(OVER_FRAME);
    }
}

void ToggletButton::outHandle() {
    if (!isSelect_) {
        show(UP_FRAME);
    }
}

}  // namespace fuselo
