#pragma once

#include "widgets/AbstractUI.h"

namespace fuselo {

class SoundManger;

/// The publisher's splash. It plays once, at a frame rate of its own, and leads to the main menu.
class NorvoScreen : public AbstractUI {
public:
    NorvoScreen(Container* root, SoundManger& /*sound*/) : AbstractUI(root) {}

protected:
    void init() override;

private:
    void playComplete();
};

}  // namespace fuselo
