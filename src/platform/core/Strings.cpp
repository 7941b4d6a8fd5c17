/*
 * Small text helpers that work byte by byte and take no account of the locale. Case changes leave
 * bytes outside the 26 letters alone, so UTF-8 text stays intact.
 */
#include "platform/core/Strings.h"

#include <array>
#include <charconv>
#include <cmath>

namespace fuselo {

namespace {

constexpr std::string_view WHITE_SPACE = " \t\r\n\f\v";

std::string shiftLetters(std::string text, char first, char newFirst) {
    for (char& letter : text) {
        // The range spans 26 letters from `first`; 'C' becomes 'c' by keeping its distance of 2
        // from the start.
        if (letter >= first && letter <= first + ('z' - 'a')) {
            letter = static_cast<char>(letter - first + newFirst);
        }
    }
    return text;
}

}  // namespace

// The result is a view into the caller's text and must not outlive it.
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too: "a,,b" gives "a", "" and "b", and an empty
    // text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> found;
    // After `trim` the text starts with a word, so each piece has at least one letter and the loop
    // moves on.
    for (text = trim(text); !text.empty(); text = trim(text.substr(found.back().size()))) {
        found.emplace_back(text.substr(0, text.find_first_of(WHITE_SPACE)));
    }
    return found;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position, so the loop below would never end.
    if (from.empty()) {
        return text;
    }
    // The search goes on behind the inserted text, so replacing "a" by "aa" ends.
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string toLower(std::string text) {
    return shiftLetters(std::move(text), 'A', 'a');
}

std::string toUpper(std::string text) {
    return shiftLetters(std::move(text), 'a', 'A');
}

std::optional<double> parseNumber(std::string_view text) {
    text = trim(text);
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Text left over, as in "12px", is refused. `from_chars` also accepts "inf" and "nan", hence
    // the check for a finite value.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string numberText(double value) {
    std::array<char, 64> buffer{};
    // Very large and very small numbers get an exponent: 1e21 becomes "1e+21", while 0.000001 is
    // still written out.
    const bool plain = std::abs(value) < 1e21 && (value == 0 || std::abs(value) >= 1e-6);
    const auto format = plain ? std::chars_format::fixed : std::chars_format::general;
    // Adding 0.0 turns negative zero into plain zero, so that no "-0" appears.
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value + 0.0, format);
    return {buffer.data(), result.ptr};
}

}  // namespace fuselo
