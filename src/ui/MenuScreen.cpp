/*
 * Gives the menu screens their shared ways of wiring buttons, leaving and reacting to Space.
 * Listeners are registered with the screen as their owner, which lets `delListener` drop them from
 * the stage and the container in one go.
 */
#include "ui/MenuScreen.h"

#include "platform/display/Stage.h"

namespace fuselo {

namespace {

constexpr int ABOVE_THE_ROBOTS_KEYS = 1;

}  // namespace

Button* MenuScreen::addMenuButton(std::string_view name, ButtonManner manner,
                                  const Handler& action) {
    return buttons_.add(mc_->clip(name), manner, action);
}

// The handler keeps only a view of the name, so the text must outlive it, as a constant does.
Handler MenuScreen::leaveFor(std::string_view event) {
    return {this, [this, event] { leave(event); }};
}

void MenuScreen::leave(std::string_view event) {
    // The event goes out first, while this screen still stands.
    root_->dispatchEvent(event);
    destroy();
}

void MenuScreen::actOnSpace(const Handler& action) {
    const auto keyDownHandle = [action](Event& event) {
        const auto& key = dynamic_cast<KeyboardEvent&>(event);
        if (key.keyCode != Key::SPACE) {
            return;
        }
        // Stopped before the test for a repeat, so a held Space does nothing here and reaches no
        // later listener either.
        event.stopImmediatePropagation();
        if (!key.isRepeat) {
            action();
        }
    };
    theStage().addEventListener(KeyboardEvent::KEY_DOWN, {this, keyDownHandle},
                                ABOVE_THE_ROBOTS_KEYS);
}

void MenuScreen::delListener() {
    buttons_.destroy();
    theStage().removeEventListenersOf(this);
    root_->removeEventListenersOf(this);
}

}  // namespace fuselo
