#pragma once

#include <array>
#include <string>
#include <string_view>

namespace fuselo {

struct Language {
    std::string_view code;
    std::string_view ownName;
};

/// The locales that have texts, in the order in which the selector lists them.
constexpr std::array<Language, 13> LANGUAGES{{{"id-ID", "Bahasa Indonesia"},
                                              {"de-DE", "Deutsch"},
                                              {"en-US", "English (US)"},
                                              {"en-GB", "English (UK)"},
                                              {"es-ES", "Español"},
                                              {"fr-FR", "Français"},
                                              {"it-IT", "Italiano"},
                                              {"nl-NL", "Nederlands"},
                                              {"pl-PL", "Polski"},
                                              {"pt-BR", "Português"},
                                              {"sv-SE", "Svenska"},
                                              {"tr-TR", "Türkçe"},
                                              {"ru-RU", "Русский"}}};

/// The language part of a locale such as "de-AT" or "de_DE.UTF-8", in lower case.
std::string languageOf(std::string_view locale);

/// That very locale, else another of its language, else en-US.
const Language& nearestLanguage(std::string_view locale);

}  // namespace fuselo
