#pragma once

#include "platform/display/TextField.h"

namespace fuselo {

class SoundManger;

/// The field of one key binding. Pressed, it takes keys for as long as it holds the focus, and the
/// last one that it accepted counts. It tells how that goes by "down", "error" and "normanl".
class MyTextField : public Object {
public:
    /// `binding` is its place in `KeyBindings`. The events are sent on `reportingPoint`.
    MyTextField(Ref<TextField> text, Ref<DisplayObject> frame, int binding, SoundManger& sound,
                Ref<EventDispatcher> reportingPoint);

    /// Shows the label of the binding's present key.
    void setDefault();

    /// Puts back the key that the binding had when the field was made, and answers it.
    int Keydefault();

private:
    void startCapture();
    void judgeKey(KeyboardEvent& event);
    void endCapture();

    Ref<TextField> text_;
    Ref<DisplayObject> frame_;
    int binding_;
    int& code_;
    int codeAtEntry_;
    SoundManger& sound_;
    Ref<EventDispatcher> reportingPoint_;
};

}  // namespace fuselo
