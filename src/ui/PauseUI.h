#pragma once

#include "ui/MenuScreen.h"

namespace fuselo {

class Switches;

/// Covers a paused match. It only sends "resume" and "main_menu" on itself: the match view, which
/// opened it, acts on them and destroys it.
class PauseUI : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

protected:
    void init() override { setMC("Art_UI_Pause"); }
    void initView() override;
    void initListener() override;

private:
    void resumeByKey();

    Ref<Switches> switches_;
};

}  // namespace fuselo
