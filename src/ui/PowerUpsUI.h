#pragma once

#include "ui/MenuScreen.h"
#include "widgets/UIEvent.h"

namespace fuselo {

/// The page of help about pick-ups, weapons and rides.
class PowerUpsUI : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

protected:
    void init() override { setMC("Art_UI_Powerups"); }

    void initListener() override {
        addMenuButton("back", ON_PRESS_NO_TOUCH, leaveFor(UIEvent::CHANGE_BACK));
        addMenuButton("controls", ON_PRESS_NO_TOUCH, leaveFor(UIEvent::CONTROLS));
    }
};

}  // namespace fuselo
