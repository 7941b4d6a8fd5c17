/*
 * Counts down a splash frame by frame: the constructor shows the art and hooks its frames to
 * `check`, which sends COMPLETE at zero, while a mouse press goes to the subclass's
 * `openPortalPage`.
 */
#include "shell/Template/PortalLogo.h"

#include "platform/art/Library.h"
#include "platform/input/InputEvents.h"
#include "platform/services/Links.h"
#include "shell/localization/Handler.h"
#include "shell/localization/Linker.h"

namespace fuselo {

PortalLogo::PortalLogo(Container& container, Point viewSize, std::string_view symbol,
                       int lengthFrames)
    : animation_(theLibrary().tryCreateSymbol(symbol)) {
    if (animation_) {
        framesLeft_ = lengthFrames;
        animation_->setPosition(viewSize * 0.5);
        animation_->addEventListener(Event::ENTER_FRAME, {this, &PortalLogo::check});
        animation_->addEventListener(MouseEvent::MOUSE_DOWN, {this, &PortalLogo::openPortalPage});
        container.addChild(animation_);
    }
}

void PortalLogo::check() {
    // With a length of 240, the builder's own call leaves 239, the next 239 frames reach 0 and the
    // 240th sends COMPLETE. Without art the count starts at 0, so the first call ends it.
    if (framesLeft_ > 0) {
        --framesLeft_;
        return;
    }
    if (animation_) {
        // Unhooked before the dispatch, so that no later frame sends COMPLETE again.
        animation_->removeEventListener(Event::ENTER_FRAME, {this, &PortalLogo::check});
    }
    dispatchEvent(Event::COMPLETE);
}

void PortalLogo::destroy() {
    if (animation_) {
        animation_->removeEventListenersOf(this);
        animation_->removeFromParent();
        animation_.reset();
    }
}

void PelmoLogo::openPortalPage() {
    localization::Handler::OnClickMoreGames("Branded_splash_animation");
}

void VexaGamesChinaLogo::openPortalPage() {
    openPage(Linker::GetChinaSiteLink());
}

}  // namespace fuselo
