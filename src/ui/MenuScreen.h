#pragma once

#include <string_view>

#include "ui/utils/MenuButtons.h"
#include "widgets/AbstractUI.h"
#include "widgets/SoundManger.h"

namespace fuselo {

/// A screen that is worked with buttons. Screens never build each other: one that is left sends an
/// event on the UI container, where the screen manager hears it.
class MenuScreen : public AbstractUI {
public:
    MenuScreen(Container* root, SoundManger& sound)
        : AbstractUI(root), sound_(sound), buttons_(sound) {}

protected:
    /// Makes the art's child of that name a button.
    Button* addMenuButton(std::string_view name, ButtonManner manner,
                          const Handler& action = nullptr);

    /// An action that sends the navigation event and then destroys this screen.
    Handler leaveFor(std::string_view event);
    void leave(std::string_view event);

    /// Makes Space run the action and keeps that key from every other listener of the stage. Space
    /// is also the bomb key, so one that is still held from the match does not count.
    void actOnSpace(const Handler& action);

    void delListener() override;

    SoundManger& sound_;
    MenuButtons buttons_;
};

}  // namespace fuselo
