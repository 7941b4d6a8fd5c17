#pragma once

#include "ui/MenuScreen.h"

namespace fuselo {

/// Shows the five modes one at a time. The one that shows is the choice.
class ModeSelectUI : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

protected:
    void init() override { setMC("Art_UI_ModeSettings"); }
    void initView() override;
    void initListener() override;

private:
    void step(int modes);

    Ref<Clip> modeDesc_;
};

}  // namespace fuselo
