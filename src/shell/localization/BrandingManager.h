#pragma once

#include <string>
#include <string_view>

#include "platform/core/EventDispatcher.h"
#include "platform/services/LocalizedString.h"

namespace fuselo {

class BrandSystem;
class Clip;

/// The game's access to the branded components, texts, language and adverts of the services. It
/// must exist before they connect, or it never becomes ready; until it is, it answers empty values.
/// It passes on the services' COMPONENTS_READY and LOCALE_CHANGED, and BRANDING_READY.
class BrandingManager : public EventDispatcher {
public:
    static constexpr std::string_view BRANDING_READY = "brandingReady";
    static constexpr std::string_view GAME_GROUP = "VexaGames_Game";

    static BrandingManager& getInstance();

    bool isReady() const { return ready_; }
    bool isAvailable() const { return ready_; }

    /// Null when the component cannot be had.
    Ref<Clip> createComponent(std::string_view typeName);

    /// Before it is ready, the publisher's home page.
    std::string getMoreGamesLink() const;
    std::string getTrackedLink(std::string_view address, std::string_view content) const;
    std::string getAddToSiteLink() const;
    unsigned getPortalGroup() const;

    /// An unknown id has the empty text as its value.
    LocalizedString getLocalizedObject(std::string_view id,
                                       std::string_view group = GAME_GROUP) const;
    std::string getLocalizedString(std::string_view id, std::string_view group = GAME_GROUP) const;
    std::string getCurrentLanguage() const;
    void setLanguage(std::string_view code);

    bool showBrandingBar();
    bool hideBrandingBar();

    /// Calls back exactly once, when the advert is over; that may be before this returns.
    void requestOnGameAd(const Handler& callback);

private:
    struct Holder;

    BrandingManager();
    void onComponentsReady();
    void passOn(Event& event);

    BrandSystem* system_ = nullptr;
    bool ready_ = false;
};

}  // namespace fuselo
