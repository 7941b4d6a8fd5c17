#pragma once

#include <vector>

#include "ui/MenuScreen.h"

namespace fuselo {

class MyTextField;

/// The controls screen, which edits the run's `KeyBindings` in place. Going back without having
/// saved undoes the visit's changes; every other way out keeps them.
class HowToPlayUI : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

    /// Hands the bindings to `GameModel` and writes them to their store.
    void saveKeys();

protected:
    void init() override { setMC("Art_UI_Controls"); }
    void initView() override;
    void initListener() override;

private:
    /// The frames of the message line.
    enum class Message { Idle = 1, Capturing, Refused, Saved };

    void show(Message message);
    void save();
    void reset();
    void toPowerUps();
    void back();

    Ref<Clip> message_;
    std::vector<Ref<MyTextField>> fields_;
    bool savedInThisVisit_ = false;
};

}  // namespace fuselo
