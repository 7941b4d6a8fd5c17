/*
 * Takes a screen from set-up to tear-down and keeps the run's list of open screens. That list
 * holds a strong reference, which is what keeps a screen alive between build and destroy.
 * Tear-down runs the listener hook first, then data, then view, so the first two still find the
 * art in place.
 */
#include "widgets/AbstractUI.h"

#include "foundation/devkit/Attach.h"
#include "foundation/utils/Tool.h"
#include "platform/core/Runtime.h"
#include "widgets/Button.h"

namespace fuselo {

namespace {

struct OpenScreens {
    std::vector<Ref<AbstractUI>> screens;
};

}  // namespace

std::vector<AbstractUI*> AbstractUI::openScreens() {
    std::vector<AbstractUI*> screens;
    for (const auto& screen : perRun<OpenScreens>().screens) {
        screens.push_back(screen.get());
    }
    return screens;
}

void AbstractUI::build() {
    // A screen whose art is missing throws here, and then never counts as open.
    init();
    // Listed before the later hooks run, so openScreens already reports the screen during
    // initView.
    perRun<OpenScreens>().screens.push_back(share(this));
    initView();
    initListener();
    initData();
}

void AbstractUI::destroy() {
    if (destroyed_) {
        return;
    }
    destroyed_ = true;
    // Taken before the list lets go, since the list may hold the last reference.
    const auto self = share(this);
    freeAfterTurn(self);
    Tool::safeRemove(perRun<OpenScreens>().screens, self);
    delListener();
    delData();
    delView();
}

void AbstractUI::setDisplay(bool shown) {
    if (!mc_) {
        return;
    }
    if (shown) {
        root_->addChild(mc_);
    } else {
        root_->removeChild(mc_);
    }
}

void AbstractUI::delView() {
    // Has to come before mc_ is cleared, because setDisplay does nothing without it.
    setDisplay(false);
    clearUP(mc_.get());
    mc_ = nullptr;
    for (const auto& button : simpleButtons) {
        button->destroy();
        // The screen may be going in answer to this very button.
        freeAfterTurn(std::dynamic_pointer_cast<Object>(button));
    }
    simpleButtons.clear();
    for (const auto& picture : bitmaps) {
        picture->setBitmap(nullptr);
    }
}

void AbstractUI::setMC(std::string_view symbol) {
    mc_ = Attach::getReel(symbol);
    root_->addChild(mc_);
}

Button* AbstractUI::addButton(const Ref<Clip>& clip) {
    const auto button = create<Button>(clip);
    simpleButtons.push_back(button);
    return button.get();
}

ToggletButton* AbstractUI::addToggletButton(const Ref<Clip>& clip) {
    const auto button = create<ToggletButton>(clip);
    simpleButtons.push_back(button);
    return button.get();
}

void AbstractUI::clearUP(Container* container) {
    Tool::clearMC(container, true);
}

}  // namespace fuselo
