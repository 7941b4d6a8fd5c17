/*
 * Puts up the loading art and moves its bar once a frame, by asking the loader info how much has
 * arrived. The four link buttons work from the start, before loading is done.
 */
#include "ui/UILoading.h"

#include "foundation/devkit/Attach.h"
#include "foundation/utils/Tool.h"
#include "platform/host/LoaderInfo.h"
#include "platform/input/InputEvents.h"
#include "shell/utils/LinkManager.h"
#include "widgets/Button.h"

namespace fuselo {

UILoading::UILoading(const Ref<Container>& container)
    : AbstractLoadingClass(container),
      mc_(Attach::getReel("Art_Loading")),
      processBarMc_(mc_->clip("processBarMc")) {
    container->addChild(mc_);
    mc_->stop();
    mc_->child("btn_play")->setVisible(false);
    // Each number names both a clip in the art and the link it opens: 2 gives the clip "v2" and
    // link(2).
    for (const int edition : {2, 3, 4, 5}) {
        addSeedingLink(edition);
    }
    mc_->addEventListener(Event::ENTER_FRAME, {this, &UILoading::enterFrameHandler});
}

void UILoading::addSeedingLink(int edition) {
    const auto link = create<Button>(mc_->clip("v" + std::to_string(edition)));
    // The save data, which holds the sound switch, is not loaded yet.
    link->addEventListener(MouseEvent::MOUSE_OVER,
                           {this, [] { Attach::getSound("menuPress").play(); }});
    link->addEventListener(MouseEvent::MOUSE_DOWN,
                           {this, [edition] { LinkManager::instance().link(edition); }});
    links_.push_back(link);
}

void UILoading::enterFrameHandler() {
    // The cast drops the fraction, so 0.456 loaded shows frame 45, and frame 100 comes only with a
    // full load.
    processBarMc_->gotoAndStop(static_cast<int>(theLoaderInfo().fractionLoaded() * 100));
}

void UILoading::destroy() {
    // The list is emptied before the buttons go, so a second call finds none to destroy.
    for (const auto& link : std::exchange(links_, {})) {
        link->btn()->removeEventListenersOf(this);
        link->destroy();
    }
    mc_->removeEventListenersOf(this);
    mc_->removeFromParent();
    Tool::clearMC(mc_, true);
}

}  // namespace fuselo
