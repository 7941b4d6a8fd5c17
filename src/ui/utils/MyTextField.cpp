/*
 * Lets the player rebind one key by pressing a text field and then a key. A press clears the
 * label, each key is put to KeyBindings, and losing the focus ends the capture. The outcome of
 * each step is sent to the reporting point.
 */
#include "ui/utils/MyTextField.h"

#include "platform/input/InputEvents.h"
#include "ui/utils/KeyBindings.h"
#include "ui/utils/PointerTint.h"
#include "widgets/SoundManger.h"
#include "widgets/UIEvent.h"

namespace fuselo {

namespace {

constexpr GlowFilter CAPTURE_GLOW{.color = 0xFF9900, .blur = 10, .strength = 2};
constexpr GlowFilter IDLE_GLOW{.color = 0x0B506A, .blur = 5, .strength = 5};

}  // namespace

// code_ refers straight into the KeyBindings array, so an accepted key counts there at once, while
// codeAtEntry_ is a copy for undoing it. A binding out of range throws.
MyTextField::MyTextField(Ref<TextField> text, Ref<DisplayObject> frame, int binding,
                         SoundManger& sound, Ref<EventDispatcher> reportingPoint)
    : text_(std::move(text)),
      frame_(std::move(frame)),
      binding_(binding),
      code_(KeyBindings::instance().codes.at(binding)),
      codeAtEntry_(code_),
      sound_(sound),
      reportingPoint_(std::move(reportingPoint)) {
    setDefault();
    text_->setButtonMode(true);
    tintUnderPointer(this, *text_, *frame_);
    text_->addEventListener(MouseEvent::MOUSE_DOWN, {this, &MyTextField::startCapture});
    text_->addEventListener(KeyboardEvent::KEY_DOWN, {this, &MyTextField::judgeKey});
    text_->addEventListener(Event::FOCUS_OUT, {this, &MyTextField::endCapture});
}

void MyTextField::setDefault() {
    // Throws for a code without a label; judgeKey stores only codes that accepts has found to have
    // one.
    text_->setText(KeyBindings::labelsFor(binding_).at(code_));
}

int MyTextField::Keydefault() {
    // Changes the binding but not the text, which needs setDefault.
    return code_ = codeAtEntry_;
}

void MyTextField::startCapture() {
    text_->setText("");
    frame_->setFilters({CAPTURE_GLOW});
    reportingPoint_->dispatchEvent(UIEvent::KEY_DOWN);
    sound_.menuPress();
}

void MyTextField::judgeKey(KeyboardEvent& event) {
    if (!KeyBindings::instance().accepts(binding_, event.keyCode)) {
        // The earlier key stays in force, and the field goes on listening for another.
        reportingPoint_->dispatchEvent(UIEvent::KEY_ERROR);
        return;
    }
    code_ = event.keyCode;
    setDefault();
    reportingPoint_->dispatchEvent(UIEvent::KEY_DOWN);
}

void MyTextField::endCapture() {
    frame_->setFilters({IDLE_GLOW});
    // Brings back the label that startCapture cleared, in case no key was accepted.
    setDefault();
    reportingPoint_->dispatchEvent(UIEvent::KEY_NORMAL);
}

}  // namespace fuselo
