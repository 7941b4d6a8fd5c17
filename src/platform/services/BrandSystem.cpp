/*
 * Answers requests for branded clips, texts, links and the language choice from the settings
 * document, the language pack and the services' store. Text lookup depends on the language:
 * `getString` asks `getCurrentLanguage`, which reads the store entry that `setLanguage` writes. No
 * answer is cached here, so a new choice takes effect at the next lookup, while a text already on
 * screen has to be fetched again on LOCALE_CHANGED.
 */
#include "platform/services/BrandSystem.h"

#include "platform/art/Library.h"
#include "platform/controls/Look.h"
#include "platform/core/Strings.h"
#include "platform/host/Host.h"
#include "platform/services/LanguagePack.h"
#include "platform/services/LanguageSelector.h"
#include "platform/services/Languages.h"
#include "platform/services/Settings.h"
#include "platform/services/VexaGamesServices.h"
#include "platform/storage/Storage.h"

namespace fuselo {
namespace {

constexpr std::string_view LANGUAGE_KEY = "language";

const std::string& brandSetting(std::string_view key) {
    return theSettings().child("branding").attribute(key);
}

Ref<Clip> makeCopyright() {
    auto clip = create<Clip>();
    clip->setSymbolName(BrandSystem::COPYRIGHT);
    clip->setMouseEnabled(false);
    clip->addChild(look::makeLabel(brandSetting("copyright"), {0, 0, 168, 16}, 10));
    return clip;
}

}  // namespace

Ref<Clip> BrandSystem::createComponent(std::string_view typeName) {
    if (typeName == LOGO) {
        return theLibrary().createSymbol(LOGO);
    }
    if (typeName == COPYRIGHT) {
        return makeCopyright();
    }
    if (typeName == LANGUAGE_SELECTOR) {
        return create<LanguageSelector>();
    }
    throw LookupError(concat("there is no component \"", typeName, "\""));
}

std::optional<LocalizedString> BrandSystem::getString(std::string_view id,
                                                      std::string_view group) const {
    const LanguagePack* pack = services_.languagePack();
    if (!pack || group != GAME_GROUP) {
        return std::nullopt;
    }
    // A failed search yields an element that tests false, not a null pointer, so its address can
    // be taken before the test.
    const XmlElement* item = &pack->translation().childWith("item", "id", id);
    if (!*item) {
        item = &pack->notices().childWith("item", "id", id);
    }
    if (!*item) {
        return std::nullopt;
    }
    // The code is mapped once more because a saved one need not be in the table: "de-AT" reads the
    // element "de-DE".
    const XmlElement& entry = item->child(nearestLanguage(getCurrentLanguage()).code);
    const std::string& font = entry.attribute("fontName");
    return LocalizedString{entry.text(), font, contains(font, "bold")};
}

std::string BrandSystem::getCurrentLanguage() const {
    const std::string saved = services_.store().data.get(LANGUAGE_KEY).text().value_or("");
    return saved.empty() ? std::string(nearestLanguage(theHost().systemLanguage()).code) : saved;
}

void BrandSystem::setLanguage(std::string_view code) {
    // Compared before the write, since the getter reads the same entry and would then always
    // agree. Choosing the language already in force is still saved, but sends no event.
    const bool changes = code != getCurrentLanguage();
    services_.store().data[LANGUAGE_KEY] = std::string(code);
    services_.store().flush();
    if (changes) {
        services_.connection.dispatchEvent(VexaGamesServices::LOCALE_CHANGED);
    }
}

std::string BrandSystem::getMoreGamesLink() const {
    return brandSetting("moreGames");
}

std::string BrandSystem::getTrackedLink(std::string_view address, std::string_view content) const {
    // "page?a=1" with the content "menu" becomes "page?a=1&utm_content=menu"; without a query the
    // joint is "?".
    return concat(address, contains(address, "?") ? "&" : "?", "utm_content=", content);
}

std::string BrandSystem::getAddToSiteLink() const {
    return brandSetting("addToSite");
}

}  // namespace fuselo
