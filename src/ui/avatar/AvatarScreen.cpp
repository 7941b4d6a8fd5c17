/*
 * Lends the one shared puppet to a screen's frame and takes the screen down again. init builds the
 * display before the events, and destroy undoes them in the opposite order, so subclasses can rely
 * on the art in both event hooks.
 */
#include "ui/avatar/AvatarScreen.h"

#include "foundation/devkit/Attach.h"
#include "ui/unlockCloth/Puppet.h"
#include "widgets/SoundManger.h"

namespace fuselo {

AvatarScreen::AvatarScreen(std::string_view symbol, Container* parent, int robotId, int clothId,
                           int hatId)
    : pmc_(parent),
      mc_(Attach::getReel(symbol)),
      robotPanel_(mc_->clip("robotPanel")),
      robotsMc_(Puppet::shared()),
      robotId_(robotId),
      clothId_(clothId),
      hatId_(hatId),
      buttons(SoundManger::getInstance()) {}

void AvatarScreen::init() {
    initDis();
    initEvents();
}

void AvatarScreen::destroy() {
    delEvents();
    delDis();
}

void AvatarScreen::initDis() {
    pmc_->addChild(mc_);
    const Ref<DisplayObject> mask = mc_->child("robotMask");
    // Mask and puppet go into the same panel, so both are placed in its coordinates.
    robotPanel_->addChild(mask);
    mask->setPosition(0, 0);
    Puppet::figureOf(*robotsMc_)->gotoAndStop(1);
    robotPanel_->addChild(robotsMc_);
    robotsMc_->setMask(mask);
}

void AvatarScreen::delDis() {
    // The puppet outlives this screen, and must not stay cut to its mask.
    robotsMc_->setMask(nullptr);
    mc_->removeFromParent();
}

// The event is kept as a view, so pass a constant and not a temporary string.
Handler AvatarScreen::sendUp(std::string_view event) {
    return {this, [this, event] { pmc_->dispatchEvent(event); }};
}

}  // namespace fuselo
