/*
 * Fills a placeholder with a component from the branding manager, at once if the manager is ready
 * and otherwise on its event. After the swap a hook hands the component to the subclass, which
 * lets the language selector receive a direction chosen earlier.
 */
#include "shell/localization/Placeholders.h"

#include "platform/services/LanguageSelector.h"
#include "platform/services/VexaGamesServices.h"
#include "shell/localization/BrandingManager.h"

namespace fuselo {

void BrandPlaceholder::init() {
    BrandingManager& manager = BrandingManager::getInstance();
    if (manager.isReady()) {
        fill();
    } else {
        manager.addEventListener(VexaGamesServices::COMPONENTS_READY,
                                 {this, &BrandPlaceholder::fill});
    }
}

void BrandPlaceholder::fill() {
    BrandingManager::getInstance().removeEventListenersOf(this);
    removeChildren();
    // If no component comes back, the placeholder stays empty but is still made visible.
    if (const Ref<Clip> component =
            BrandingManager::getInstance().createComponent(componentType_)) {
        addChild(component);
        adopt(component);
    }
    setVisible(true);
}

Logo::Logo() : BrandPlaceholder(BrandingComponentTypes::LOGO) {}

LanguageSelect::LanguageSelect() : BrandPlaceholder(BrandingComponentTypes::LANGUAGE_SELECTOR) {}

void LanguageSelect::setDirection(std::string_view direction) {
    direction_ = direction;
    if (implementation_) {
        implementation_->direction = direction_;
    }
}

// The cast gives null for a component of another type; the direction is then only remembered.
void LanguageSelect::adopt(const Ref<Clip>& component) {
    implementation_ = std::dynamic_pointer_cast<LanguageSelector>(component);
    setDirection(direction_);
}

}  // namespace fuselo
