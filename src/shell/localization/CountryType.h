/*
 * Short text codes for countries and languages, kept as plain constants with no logic. Code
 * compares a country's code with them as text, as the link builder does with CHINA to choose the
 * Chinese addresses, so a changed value changes which branch is taken.
 */
#pragma once

#include <string_view>

namespace fuselo {

/// Country codes. Not every one has a row in the table of countries.
struct CountryType {
    // Three letters, because "ar" already stands for ARABIC.
    static constexpr std::string_view ARGENTINA = "arg";
    static constexpr std::string_view MEXICO = "mx";
    static constexpr std::string_view ARABIC = "ar";
    static constexpr std::string_view BRAZILLIAN = "br";
    static constexpr std::string_view CHINA = "cn";
    static constexpr std::string_view GERMAN = "de";
    static constexpr std::string_view SPANISH = "es";
    static constexpr std::string_view FRENCH = "fr";
    static constexpr std::string_view INDONESIAN = "id";
    static constexpr std::string_view INDIA = "in";
    static constexpr std::string_view ITALIAN = "it";
    static constexpr std::string_view JAPANESE = "jp";
    static constexpr std::string_view DUTCH = "nl";
    static constexpr std::string_view POLISH = "pl";
    static constexpr std::string_view PORTUGUESE = "pt";
    static constexpr std::string_view RUSSIAN = "ru";
    static constexpr std::string_view SWEDISH = "se";
    // The two English codes share the prefix "en_", so a test for "en" alone equals neither of
    // them.
    static constexpr std::string_view UNITED_KINGDOM = "en_uk";
    static constexpr std::string_view UNITED_STATES = "en_us";
    static constexpr std::string_view PHILIPPINES = "ph";
    static constexpr std::string_view TURKISH = "tr";
    static constexpr std::string_view MALAYSIAN = "my";
};

}  // namespace fuselo
