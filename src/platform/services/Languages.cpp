/*
 * Matches a locale against the table in two passes, first by the whole code and then by the
 * language alone.
 */
#include "platform/services/Languages.h"

#include "platform/core/Strings.h"

namespace fuselo {

std::string languageOf(std::string_view locale) {
    return toLower(std::string(locale.substr(0, locale.find_first_of("-_.@"))));
}

const Language& nearestLanguage(std::string_view locale) {
    const std::string wanted = toLower(replaceAll(std::string(locale), "_", "-"));
    for (const Language& language : LANGUAGES) {
        // A prefix is enough, so "de_DE.UTF-8", turned into "de-de.utf-8", still finds "de-DE".
        if (wanted.starts_with(toLower(std::string(language.code)))) {
            return language;
        }
    }
    // The first entry in table order wins: "en-AU" gives "en-US", not "en-GB".
    for (const Language& language : LANGUAGES) {
        if (languageOf(language.code) == languageOf(locale)) {
            return language;
        }
    }
    // The first pass finds this code, so the recursion ends there.
    return nearestLanguage("en-US");
}

}  // namespace fuselo
