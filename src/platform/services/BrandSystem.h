#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/EventDispatcher.h"
#include "platform/services/LocalizedString.h"

namespace fuselo {

class Clip;
class Container;
class VexaGamesServices;

/// The parameters of the page that shows the game.
struct PageVars {
    int siteID = 0;
};

/// The services' branded components, texts, language, links and adverts.
class BrandSystem : public EventDispatcher {
public:
    static constexpr std::string_view NAME = "BrandSystem";
    static constexpr std::string_view BRANDING_READY = "brandingReady";
    static constexpr std::string_view GAME_GROUP = "VexaGames_Game";

    static constexpr std::string_view LOGO = "BrandLogo";
    static constexpr std::string_view COPYRIGHT = "BrandCopyright";
    static constexpr std::string_view LANGUAGE_SELECTOR = "BrandLanguageSelect";

    explicit BrandSystem(VexaGamesServices& services) : services_(services) {}

    /// An unknown type is a `LookupError`.
    Ref<Clip> createComponent(std::string_view typeName);

    /// The first item of that id, in the nearest language that has texts. Nothing for an id that
    /// neither table holds; an item without a text for the language gives the empty text.
    std::optional<LocalizedString> getString(std::string_view id,
                                             std::string_view group = GAME_GROUP) const;

    /// The player's saved choice, else the language nearest to the system's.
    std::string getCurrentLanguage() const;

    /// Saves the choice and has the connection send LOCALE_CHANGED.
    void setLanguage(std::string_view code);

    std::string getMoreGamesLink() const;
    std::string getTrackedLink(std::string_view address, std::string_view content) const;
    std::string getAddToSiteLink() const;

    /// There is no branding bar, so both answer false.
    bool showBrandingBar() { return false; }
    bool hideBrandingBar() { return false; }

    /// There are no adverts, so the callback runs at once.
    void requestOnGameAd(Container* /*parent*/, const Handler& callback) { callback(); }

    unsigned portalGroup = 1;
    PageVars pageVars;
    bool useGoogleAnalytics = true;

private:
    VexaGamesServices& services_;
};

}  // namespace fuselo
