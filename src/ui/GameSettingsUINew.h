#pragma once

#include <functional>
#include <vector>

#include "ui/MenuScreen.h"

namespace fuselo {

/// Players, enemies, levels, arena and difficulty. Every press writes its value into `GameModel` at
/// once, and the buttons only ever show what stands there.
class GameSettingsUINew : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

    template <class Value>
    struct Option {
        std::string_view button;
        Value value;
    };

protected:
    void init() override { setMC("Art_UI_Settings"); }
    void initView() override;
    void initListener() override;
    void initData() override;
    void delView() override;

private:
    struct Choice {
        ToggletButton* button;
        std::function<bool()> isStored;
    };

    template <class Field, class Value, std::size_t COUNT>
    void addGroup(Field& field, const Option<Value> (&options)[COUNT],
                  void (GameSettingsUINew::*afterPress)());
    ToggletButton* choiceButton(std::string_view name) const;

    void playersPressed();
    void limitEnemies(bool noneAllowed);
    void showChoices();
    void slide();

    std::vector<Choice> choices_;
    Ref<Clip> panel_;
    Ref<Clip> slideButton_;
    double panelHomeY_ = 0;
    double slideButtonHomeY_ = 0;
};

}  // namespace fuselo
