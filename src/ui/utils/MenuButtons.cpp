/*
 * Turns clips into buttons with sounds and an action, and remembers the clips and wrappers so that
 * destroy can undo the wiring.
 */
#include "ui/utils/MenuButtons.h"

#include "widgets/SoundManger.h"

namespace fuselo {

Button* MenuButtons::add(const Ref<Clip>& clip, ButtonManner manner, const Handler& action) {
    buttons_.push_back(create<Button>(clip));
    wire(clip, manner, action);
    return buttons_.back().get();
}

void MenuButtons::wire(const Ref<Clip>& clip, ButtonManner manner, const Handler& action) {
    clips_.push_back(clip);
    clip->setButtonMode(true);
    // Makes the clip itself the target of the pointer, not a child inside it.
    clip->setMouseChildren(false);
    if (manner.touchSound) {
        clip->addEventListener(MouseEvent::MOUSE_OVER, {this, [this] { sound_.menuTouch(); }});
    }
    const auto act = [this, manner, action] {
        // The sound comes before the action, which may close the screen.
        if (manner.pressSound) {
            sound_.menuPress();
        }
        action();
    };
    clip->addEventListener(manner.actsOn, {this, act});
}

void MenuButtons::destroy() {
    // The lists are emptied first, so a second call finds nothing to do.
    for (const auto& clip : std::exchange(clips_, {})) {
        clip->removeEventListenersOf(this);
    }
    for (const auto& button : std::exchange(buttons_, {})) {
        button->destroy();
    }
}

}  // namespace fuselo
