/*
 * Stands between the game and the brand system, which it obtains when the services report that
 * their components are ready. Until then `system_` is null and each query falls back to a fixed
 * answer, so callers need no check of their own. Events of the system and the connection are sent
 * on from here, which lets listeners register before the system exists.
 */
#include "shell/localization/BrandingManager.h"

#include "platform/services/Settings.h"
#include "platform/services/VexaGamesServices.h"

namespace fuselo {

const std::string& BrandingComponentTypes::API_ROOT() {
    return theSettings().child("branding").attribute("apiRoot");
}

const std::string& BrandingManager::DEFAULT_MORE_GAMES_LINK() {
    return theSettings().child("branding").attribute("home");
}

BrandingManager::BrandingManager() {
    VexaGamesServices::getInstance().addEventListener(VexaGamesServices::COMPONENTS_READY,
                                                      {this, &BrandingManager::onComponentsReady});
}

void BrandingManager::onComponentsReady() {
    VexaGamesServices& services = VexaGamesServices::getInstance();
    system_ = services.connection.getComponentSystem(BrandingComponentTypes::BRAND_SYSTEM);
    // Without a brand system nothing is announced, and `isReady` stays false.
    if (!system_) {
        return;
    }
    system_->pageVars = services.pageVars;
    // A positive site ID switches the system's own analytics off; zero or less leaves the setting
    // as it was.
    if (services.pageVars.siteID > 0) {
        system_->useGoogleAnalytics = false;
    }
    system_->addEventListener(BRANDING_READY, {this, &BrandingManager::passOn});
    services.connection.addEventListener(VexaGamesServices::LOCALE_CHANGED,
                                         {this, &BrandingManager::passOn});
    // Sent last, so that listeners already find `system_` set and its events connected.
    dispatchEvent(Event(VexaGamesServices::COMPONENTS_READY, true));
}

void BrandingManager::passOn(Event& event) {
    // Only the type is carried over, so listeners receive a fresh event from this manager without
    // the original's other contents.
    dispatchEvent(event.type);
}

// Null covers both a missing system and an `Error` thrown while building; an exception of another
// type still reaches the caller.
Ref<Clip> BrandingManager::createComponent(std::string_view typeName) {
    try {
        return system_ ? system_->createComponent(typeName) : nullptr;
    } catch (const Error&) {
        return nullptr;
    }
}

std::string BrandingManager::getMoreGamesLink() const {
    return system_ ? system_->getMoreGamesLink() : DEFAULT_MORE_GAMES_LINK();
}

std::string BrandingManager::getTrackedLink(std::string_view address,
                                            std::string_view content) const {
    return system_ ? system_->getTrackedLink(address, content) : "";
}

std::string BrandingManager::getAddToSiteLink() const {
    return system_ ? system_->getAddToSiteLink() : "";
}

unsigned BrandingManager::getPortalGroup() const {
    // Before the system is there, the group counts as 1, not 0.
    return system_ ? system_->portalGroup : 1;
}

std::optional<LocalizedString> BrandingManager::getLocalizedObject(std::string_view id,
                                                                   std::string_view group) const {
    return system_ ? system_->getString(id, group) : std::nullopt;
}

std::string BrandingManager::getLocalizedString(std::string_view id, std::string_view group) const {
    // An unknown id and a missing system both arrive as nothing and become a default
    // `LocalizedString`, whose value is returned.
    return getLocalizedObject(id, group).value_or(LocalizedString()).value;
}

std::string BrandingManager::getCurrentLanguage() const {
    return system_ ? system_->getCurrentLanguage() : "";
}

void BrandingManager::setLanguage(std::string_view code) {
    if (system_) {
        system_->setLanguage(code);
    }
}

bool BrandingManager::showBrandingBar() {
    return system_ && system_->showBrandingBar();
}

bool BrandingManager::hideBrandingBar() {
    return system_ && system_->hideBrandingBar();
}

void BrandingManager::requestOnGameAd(const Handler& callback) {
    if (system_) {
        system_->requestOnGameAd(VexaGamesServices::getInstance().parent, callback);
    } else {
        // With no system there is no advert to wait for, so the callback runs before this returns;
        // a caller must have its state ready beforehand.
        callback();
    }
}

}  // namespace fuselo
