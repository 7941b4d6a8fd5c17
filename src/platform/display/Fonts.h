#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuselo {

/// The fonts that text can be set in. The game's font names are aliases of installed open fonts.
struct Fonts {
    /// The families to try for a font name, separated by commas.
    static std::string familiesFor(std::string_view name);

    /// The installed families, sorted.
    static std::vector<std::string> installed();

    /// Whether every character of the text can be shown in that font.
    static bool hasGlyphs(std::string_view name, std::string_view text);
};

}  // namespace fuselo
