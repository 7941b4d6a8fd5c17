/*
 * Plays the unlock effect once with its sound, on top of its parent and out of the pointer's way.
 */
#include "ui/unlockCloth/UnlockAnimaPanel.h"

#include "foundation/devkit/Attach.h"
#include "widgets/SoundManger.h"

namespace fuselo {

namespace {

constexpr Point PLACE{-10, -5};
constexpr double STRETCH_Y = 1.1;

}  // namespace

void UnlockAnimaPanel::init() {
    mc_ = Attach::getReel("Art_effect_unlock");
    mc_->setPosition(PLACE);
    mc_->setScaleY(STRETCH_Y);
    // The last frame ends the effect, so nobody else has to call destroy.
    mc_->setFrameScript(mc_->totalFrames(), {this, &UnlockAnimaPanel::destroy});
    addChild(mc_);
    setMouseEnabled(false);
    setMouseChildren(false);
    pmc_->addChild(this);
    sound_.createSound("sound_dressUnlock");
}

void UnlockAnimaPanel::destroy() {
    mc_->stop();
    removeFromParent();
}

}  // namespace fuselo
