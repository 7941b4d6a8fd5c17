#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fuselo {

/// What a store keeps: nothing, a Boolean, a number, a text, a list or a table. A file may hold
/// anything, so every reader says which kind it expects and gets none for another.
class StoreValue {
public:
    using List = std::vector<StoreValue>;
    using Table = std::map<std::string, StoreValue, std::less<>>;
    using Content =
        std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Table>;

    StoreValue() = default;
    StoreValue(bool value) : content_(value) {}
    StoreValue(int value) : content_(std::int64_t{value}) {}
    StoreValue(std::int64_t value) : content_(value) {}
    StoreValue(double value) : content_(value) {}
    StoreValue(std::string value) : content_(std::move(value)) {}
    StoreValue(const char* value) : content_(std::string(value)) {}
    StoreValue(List value) : content_(std::move(value)) {}
    StoreValue(Table value) : content_(std::move(value)) {}

    bool operator==(const StoreValue&) const = default;

    std::optional<bool> boolean() const;

    /// Any number without a fraction; one beyond the range of an `int` reads as the nearest.
    std::optional<int> integer() const;
    std::optional<std::string> text() const;

    /// Empty for a value of another kind.
    const List& list() const;
    const Table& table() const;

    /// The entry of a table, or a value that holds nothing.
    const StoreValue& get(std::string_view key) const;

    /// These three first make a value of another kind an empty list or table.
    List& makeList();
    Table& makeTable();
    StoreValue& operator[](std::string_view key) { return makeTable()[std::string(key)]; }

    const Content& content() const { return content_; }

private:
    Content content_;
};

}  // namespace fuselo
