/*
 * Turns requested font names into lists of Pango families and answers what is installed and what
 * can be shown. Glyph coverage is found by laying the text out and counting the missing glyphs.
 */
#include "platform/display/Fonts.h"

#include <algorithm>
#include <array>

#include <pango/pangocairo.h>

#include "platform/core/Strings.h"
#include "platform/display/TextLayout.h"

namespace fuselo {

namespace {

constexpr std::string_view GAME_FACE = "Comfortaa,DejaVu Sans";
constexpr std::string_view PLAIN_FACE = "DejaVu Sans";
constexpr std::string_view FIXED_FACE = "DejaVu Sans Mono";

// Aliases must be lower case, since the look-up lowers the name. The size must match the rows: a
// spare entry would be a pair of empty texts, which an empty name would match before reaching its
// fallback.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> ALIASES{{
    {"comfortaa", GAME_FACE},
    {"arial bold", GAME_FACE},
    {"game arial", GAME_FACE},
    {"tahoma", GAME_FACE},
    {"_sans", GAME_FACE},
    {"arial", PLAIN_FACE},
    {"simplified arabic", PLAIN_FACE},
    {"ms pgothic", PLAIN_FACE},
    {"simhei", PLAIN_FACE},
    {"consolas", FIXED_FACE},
    {"华文黑体", FIXED_FACE},
    {"ar pl uming cn", FIXED_FACE},
}};

}  // namespace

std::string Fonts::familiesFor(std::string_view name) {
    const std::string key = toLower(std::string(name));
    for (const auto& [alias, families] : ALIASES) {
        if (alias == key) {
            return std::string(families);
        }
    }
    // An unlisted name keeps its spelling and gains a fallback: "Foo" gives "Foo,DejaVu Sans".
    return name.empty() ? std::string(GAME_FACE) : concat(name, ",", PLAIN_FACE);
}

std::vector<std::string> Fonts::installed() {
    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_font_map_list_families(pango_cairo_font_map_get_default(), &families, &count);
    std::vector<std::string> names;
    names.reserve(count);
    for (int index = 0; index < count; ++index) {
        names.emplace_back(pango_font_family_get_name(families[index]));
    }
    // Only the array is the caller's to free; the families belong to the font map.
    g_free(families);
    std::ranges::sort(names);
    return names;
}

bool Fonts::hasGlyphs(std::string_view name, std::string_view text) {
    TextLayout::Request request;
    request.text = text;
    request.format.font = name;
    return TextLayout::of(request)->missingGlyphCount() == 0;
}

}  // namespace fuselo
