#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuselo {

std::string_view trim(std::string_view text);

/// Cuts at every separator; empty pieces are kept.
std::vector<std::string> split(std::string_view text, char separator);

/// The pieces between runs of white space.
std::vector<std::string> words(std::string_view text);

std::string replaceAll(std::string text, std::string_view from, std::string_view to);
bool contains(std::string_view text, std::string_view part);

/// These two change only the letters A to Z.
std::string toLower(std::string text);
std::string toUpper(std::string text);

/// A finite decimal number with a point, whatever the locale, or none.
std::optional<double> parseNumber(std::string_view text);

/// The shortest text that reads back as the number: "3", "0.25".
std::string numberText(double value);

/// Joins texts of any kind: `concat("robot_", std::to_string(id), suffix)`.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    (text.append(pieces), ...);
    return text;
}

}  // namespace fuselo
