#pragma once

#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace fuselo {

/// One value of a debug message, in the two forms in which it may be shown.
struct TraceValue {
    /// Takes texts, numbers, Booleans, lists, tables with text keys, and objects or pointers.
    template <class T>
    static TraceValue of(const T& value) {
        if constexpr (std::is_null_pointer_v<T>) {
            return ofWord("null");
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return ofText(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            return ofWord(value ? "true" : "false");
        } else if constexpr (std::is_arithmetic_v<T>) {
            return ofNumber(static_cast<double>(value));
        } else if constexpr (requires { typename T::mapped_type; }) {
            std::vector<std::pair<std::string, TraceValue>> entries;
            entries.reserve(value.size());
            for (const auto& [key, entry] : value) {
                entries.emplace_back(key, of(entry));
            }
            return ofRecord(entries);
        } else if constexpr (requires { value.begin(); }) {
            std::vector<TraceValue> elements;
            if constexpr (std::ranges::sized_range<const T>) {
                elements.reserve(std::ranges::size(value));
            }
            for (const auto& element : value) {
                elements.push_back(of(element));
            }
            return ofList(elements);
        } else if constexpr (requires { *value; }) {
            return value ? of(*value) : ofWord("null");
        } else {
            return ofObject(typeid(value));
        }
    }

    /// As the bare debug output prints it.
    std::string plain;

    /// As the console shows it, with texts in quotes.
    std::string detailed;
    bool isText = false;

private:
    static TraceValue ofWord(const std::string& word) { return {word, word}; }
    static TraceValue ofText(std::string_view text);
    static TraceValue ofNumber(double number);
    static TraceValue ofList(const std::vector<TraceValue>& elements);
    static TraceValue ofRecord(const std::vector<std::pair<std::string, TraceValue>>& entries);
    static TraceValue ofObject(const std::type_info& type);
};

}  // namespace fuselo
