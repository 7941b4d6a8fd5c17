#pragma once

#include "ui/MenuScreen.h"

namespace fuselo {

class Switches;

/// The title screen. Entering it begins a fresh set of menu choices.
class MainMenuUI : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

protected:
    void init() override;
    void initView() override;
    void initListener() override;
    void initData() override;

private:
    void addVersionText();
    void lineUpGuests();

    Ref<Switches> switches_;
};

}  // namespace fuselo
