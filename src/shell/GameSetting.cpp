/*
 * Records a game's portal, names and size in `GameInfo`, then picks a country and creates the
 * context menu. The constructor must fill `GameInfo` before `init` runs, because choosing the
 * country reads the portal from there. One setting is current for a run, and a newer one destroys
 * it.
 */
#include "shell/GameSetting.h"

#include <array>

#include "foundation/Trace.h"
#include "platform/core/Strings.h"
#include "platform/host/Host.h"
#include "platform/services/Languages.h"
#include "shell/Template/AbstractRootClass.h"
#include "shell/display/Menu.h"
#include "shell/localization/CountryCookie.h"
#include "shell/localization/CountryInfo.h"
#include "shell/localization/CountryType.h"
#include "shell/localization/GameInfo.h"

namespace fuselo {
namespace {

// The strong reference keeps the latest setting alive after its maker has let go of it.
struct CurrentSetting {
    Ref<GameSetting> setting;
};

/// Chinese counts only as written in China or Taiwan; any language not listed plays in English.
std::string_view countryOfSystem() {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 13> COUNTRIES{
        {{"nl", CountryType::DUTCH},
         {"fr", CountryType::FRENCH},
         {"de", CountryType::GERMAN},
         {"it", CountryType::ITALIAN},
         {"ja", CountryType::JAPANESE},
         {"pl", CountryType::POLISH},
         {"pt", CountryType::PORTUGUESE},
         {"ru", CountryType::RUSSIAN},
         {"zh-cn", CountryType::CHINA},
         {"zh-tw", CountryType::CHINA},
         {"es", CountryType::SPANISH},
         {"sv", CountryType::SWEDISH},
         {"tr", CountryType::TURKISH}}};
    // Puts the locale in the form of the table: "zh_CN" becomes "zh-cn".
    const std::string locale = toLower(replaceAll(theHost().systemLanguage(), "_", "-"));
    const std::string language = languageOf(locale);
    for (const auto& [code, country] : COUNTRIES) {
        // A code longer than the language carries a region and must begin the whole locale. With
        // locale "pt-br" and language "pt" the plain code matches; "zh-hk" with language "zh"
        // matches no code and gets the default.
        const bool hasRegion = code.size() > language.size();
        if (hasRegion ? locale.starts_with(code) : code == language) {
            return country;
        }
    }
    return CountryType::UNITED_STATES;
}

void chooseCountry() {
    CountryInfo::Instance().setPortal(GameInfo::portal);
    std::optional<std::string> country = CountryCookie::Instance().country();
    if (country) {
        Trace("CountryCookie =", *country);
    }
    // A stored country wins over the system language, but an empty one counts as no choice.
    if (!country || country->empty()) {
        country = countryOfSystem();
        Trace("systemLanguage =", *country);
    }
    CountryInfo::Instance().setCountry(*country);
}

}  // namespace

GameSetting::GameSetting(AnyDisplay display, bool cnVersion, const std::string& portal,
                         const std::string& gameName, const std::optional<std::string>& pageName,
                         int width, int height)
    : display_(display.object) {
    // Matters only for the derived page name: "fuselo 6" gives "Fuselo_6.html" for the girl portal
    // and "Fuselo-6.html" for the others.
    const std::string_view separator = portal == PORTAL_TYPE_GIRL ? "_" : "-";
    GameInfo::cnversion = cnVersion;
    GameInfo::portal = portal;
    GameInfo::name = gameName;
    GameInfo::html =
        pageName.value_or(AbstractRootClass::cutGameName(gameName, separator, true) + ".html");
    GameInfo::width = width;
    GameInfo::height = height;
}

void GameSetting::init() {
    // The new setting is registered before the older one is destroyed. Calling `init` twice on one
    // object drops its own first menu here.
    if (const auto older = std::exchange(perRun<CurrentSetting>().setting, share(this))) {
        older->destroy();
    }
    chooseCountry();
    menu_ = create<Menu>(display_.get());
}

void GameSetting::destroy() {
    // The member is null before the menu is destroyed, so a second call does nothing.
    if (const Ref<Menu> menu = std::exchange(menu_, nullptr)) {
        menu->destroy();
    }
}

}  // namespace fuselo
