/*
 * Shows the art for the current mode and a bar whose frame stands for the percentage done. Calls
 * to `progress` slide the bar along, and scripts on certain of its frames play the bomb sound, so
 * the sounds follow the bar and not the loading itself.
 */
#include "ui/LoadingMapUI.h"

#include <cmath>

#include "foundation/GameModel.h"
#include "foundation/data/GameMode.h"
#include "platform/tween/Tween.h"
#include "ui/utils/Frames.h"
#include "widgets/SoundManger.h"

namespace fuselo {

namespace {

// The order has to match the frames of the three mode clips. The mode selection screen has a list
// of its own, with the last two the other way round.
constexpr std::array MODE_FRAMES{GameMode::ARCADE_MODE, GameMode::KILL_MODE, GameMode::GREEN_ZONE,
                                 GameMode::BLOCK_HIT_MODE, GameMode::SOCCER_MODE};

/// The bar's frames, one to a per cent, on which its fuse reaches a bomb.
constexpr std::array BOMB_FRAMES{14, 28, 42, 56, 71, 79};
constexpr double STEP_SECONDS = 0.2;

}  // namespace

void LoadingMapUI::init() {
    setMC("Art_UI_Loading");
    processBarMc_ = mc_->clip("processBarMc");
    for (const int frame : BOMB_FRAMES) {
        processBarMc_->setFrameScript(frame, {this, &LoadingMapUI::playSound});
    }
    for (const auto* name : {"mode_dec", "modeMc", "modePaint"}) {
        mc_->clip(name)->gotoAndStop(frameFor(GameModel::gameMode, MODE_FRAMES));
    }
}

void LoadingMapUI::progress(double fraction) {
    Tween(processBarMc_, STEP_SECONDS)
        .to(Accessor::frame(), std::floor(fraction * 100))
        .ease(Ease::Linear)
        .start();
}

void LoadingMapUI::playSound() {
    SoundManger::getInstance().createSound("loadingBomb");
}

void LoadingMapUI::delView() {
    tweens().killTweensOf(processBarMc_.get());
    AbstractUI::delView();
}

}  // namespace fuselo
