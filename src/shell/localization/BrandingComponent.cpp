/*
 * Fills placeholder clips of the art with branded content once two conditions hold in turn: the
 * manager is ready, then the clip is on the stage. `symbolBuilt` starts the wait, each handler
 * removes its own listener, and the subclass's `init` does the filling. `bindBrandingClasses` ties
 * the classes to their symbol names.
 */
#include "shell/localization/BrandingComponent.h"

#include "foundation/RootConstants.h"
#include "platform/art/Library.h"
#include "platform/core/Error.h"
#include "platform/input/InputEvents.h"
#include "platform/services/Links.h"
#include "shell/display/Lumba.h"
#include "shell/localization/BrandingManager.h"
#include "shell/localization/NewTransText.h"
#include "shell/localization/Placeholders.h"

namespace fuselo {

void BrandingComponent::symbolBuilt() {
    BrandingManager& manager = BrandingManager::getInstance();
    if (manager.isReady()) {
        onBrandingReady();
    } else {
        manager.addEventListener(BrandingManager::BRANDING_READY,
                                 {this, &BrandingComponent::onBrandingReady});
    }
}

void BrandingComponent::onBrandingReady() {
    // The manager may pass on BRANDING_READY more than once; removing the listener keeps `init` to
    // a single run. When `symbolBuilt` calls this directly, there is no listener to remove.
    BrandingManager::getInstance().removeEventListener(BrandingManager::BRANDING_READY,
                                                       {this, &BrandingComponent::onBrandingReady});
    if (stage()) {
        init();
    } else {
        addEventListener(Event::ADDED_TO_STAGE, {this, &BrandingComponent::onAddedToStageHandler});
    }
}

void BrandingComponent::onAddedToStageHandler() {
    removeEventListener(Event::ADDED_TO_STAGE, {this, &BrandingComponent::onAddedToStageHandler});
    init();
}

// Reached only if a subclass fails to override it, which is why `bindBrandingClasses` binds the
// subclasses and not this base.
void BrandingComponent::init() {
    throw Error("请重写init这个方法");
}

void NewLogo::init() {
    removeChildren();
    addChild(create<Logo>());
}

void NewCountriesBox::init() {
    // In a view 480 high, a clip at y 100 opens downwards and one at y 240 upwards, since the
    // exact middle counts as the lower half.
    const auto selector = create<LanguageSelect>();
    // The clip's position is in the view's units, whatever the size of the window.
    selector->setDirection(y() < RootConstants::STAGE_HEIGHT / 2.0
                               ? LanguageSelect::DROP_DOWN_DIRECTION_DOWN
                               : LanguageSelect::DROP_DOWN_DIRECTION_UP);
    removeChildren();
    addChild(selector);
}

void NewCopyRight::init() {
    stop();
    removeChildren();
    // `createComponent` gives null when the notice cannot be built, and the clip then stays empty
    // because its drawn children are already gone.
    if (const Ref<Clip> notice =
            BrandingManager::getInstance().createComponent(BrandingComponentTypes::COPYRIGHT)) {
        notice->setFilters({GlowFilter{.color = 0xFFFFFF}});
        addChild(notice);
    }
}

void NewMoreGamesButton::symbolBuilt() {
    setButtonMode(true);
    setMouseChildren(false);
    gotoAndStop(1);
    // Comes last because it may run `init` at once; the button state set above therefore applies
    // whether or not the kit is ready yet.
    BrandingComponent::symbolBuilt();
}

void NewMoreGamesButton::init() {
    // The link is asked for at each click, not stored here, so it follows whatever the manager
    // answers at that moment.
    const auto open = [] { openPage(BrandingManager::getInstance().getMoreGamesLink()); };
    addEventListener(MouseEvent::CLICK, {this, open});
}

void bindBrandingClasses() {
    Library& library = theLibrary();
    library.bindClass<NewLogo>("NewLogo");
    library.bindClass<NewCountriesBox>("NewCountriesBox");
    library.bindClass<NewCopyRight>("NewCopyRight");
    library.bindClass<NewMoreGamesButton>("NewMoreGamesButton");
    library.bindClass<NewTransText>("NewTransText");
    library.bindClass<NewTransText_v2>("NewTransText_v2");
    library.bindClass<Lumba>("Lumba");
}

}  // namespace fuselo
