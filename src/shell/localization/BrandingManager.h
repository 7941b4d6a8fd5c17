#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Singleton.h"
#include "platform/services/BrandSystem.h"

namespace fuselo {

struct BrandingComponentTypes {
    static constexpr std::string_view BRAND_SYSTEM = BrandSystem::NAME;
    static constexpr std::string_view LOGO = BrandSystem::LOGO;
    static constexpr std::string_view COPYRIGHT = BrandSystem::COPYRIGHT;
    static constexpr std::string_view LANGUAGE_SELECTOR = BrandSystem::LANGUAGE_SELECTOR;
    static constexpr std::string_view LOCALISED_TEXTFIELD = "Brand_LT";
    static constexpr std::string_view LOCALISED_BUTTON = "BrandLTFButton";

    static const std::string& API_ROOT();
};

/// The game's access to the branded components, texts, language and adverts of the services. It
/// must exist before they connect, or it never becomes ready; until it is, it answers empty values.
/// It passes on the services' COMPONENTS_READY and LOCALE_CHANGED, and BRANDING_READY.
class BrandingManager : public EventDispatcher {
public:
    static constexpr std::string_view BRANDING_READY = BrandSystem::BRANDING_READY;
    static constexpr std::string_view GAME_GROUP = BrandSystem::GAME_GROUP;

    static const std::string& DEFAULT_MORE_GAMES_LINK();

    static BrandingManager& getInstance() { return Singleton<BrandingManager>::get(); }

    bool isReady() const { return system_ != nullptr; }
    bool isAvailable() const { return isReady(); }

    /// Null when the component cannot be had.
    Ref<Clip> createComponent(std::string_view typeName);

    /// Before it is ready, the publisher's home page.
    std::string getMoreGamesLink() const;
    std::string getTrackedLink(std::string_view address, std::string_view content) const;
    std::string getAddToSiteLink() const;
    unsigned getPortalGroup() const;

    /// Nothing for an unknown id; `getLocalizedString` then gives the empty text.
    std::optional<LocalizedString> getLocalizedObject(std::string_view id,
                                                      std::string_view group = GAME_GROUP) const;
    std::string getLocalizedString(std::string_view id, std::string_view group = GAME_GROUP) const;
    std::string getCurrentLanguage() const;
    void setLanguage(std::string_view code);

    bool showBrandingBar();
    bool hideBrandingBar();

    /// Calls back exactly once, when the advert is over; that may be before this returns.
    void requestOnGameAd(const Handler& callback);

private:
    friend class Singleton<BrandingManager>;

    BrandingManager();
    void onComponentsReady();
    void passOn(Event& event);

    BrandSystem* system_ = nullptr;
};

}  // namespace fuselo
