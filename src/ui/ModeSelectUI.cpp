/*
 * Keeps the selection in the frame of the description clip: the first frame comes from the model,
 * and each step works out the next frame from the current one and stores the matching mode at
 * once. Leaving therefore has nothing to save.
 */
#include "ui/ModeSelectUI.h"

#include "foundation/GameModel.h"
#include "foundation/data/GameMode.h"
#include "ui/utils/Frames.h"
#include "widgets/UIEvent.h"

namespace fuselo {

namespace {

constexpr std::array MODE_FRAMES{GameMode::ARCADE_MODE, GameMode::KILL_MODE, GameMode::GREEN_ZONE,
                                 GameMode::SOCCER_MODE, GameMode::BLOCK_HIT_MODE};

}  // namespace

void ModeSelectUI::initView() {
    modeDesc_ = mc_->clip("mode_desc");
    modeDesc_->gotoAndStop(frameFor(GameModel::gameMode, MODE_FRAMES));
    mc_->child("_mask")->setVisible(false);
}

void ModeSelectUI::initListener() {
    addMenuButton("nextModeBtn", ON_CLICK_NO_TOUCH, {this, [this] { step(1); }});
    addMenuButton("preModeBtn", ON_CLICK_NO_TOUCH, {this, [this] { step(-1); }});
    addMenuButton("back", ON_CLICK, leaveFor(UIEvent::CHANGE_BACK));
    addMenuButton("confirm", ON_CLICK, leaveFor(UIEvent::SETTING_GAME));
}

void ModeSelectUI::step(int modes) {
    constexpr int COUNT = MODE_FRAMES.size();
    // Adding the count keeps the remainder from going negative. One step back from frame 1 gives
    // (0 - 1 + 5) % 5 = 4, which is frame 5; one step on from frame 5 gives 0, which is frame 1.
    const int place = (modeDesc_->currentFrame() - 1 + modes + COUNT) % COUNT;
    modeDesc_->gotoAndStop(place + 1);
    GameModel::gameMode = MODE_FRAMES[place];
}

}  // namespace fuselo
