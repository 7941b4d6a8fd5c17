/*
 * Turns a store into JSON text and back, using what it can of a damaged text. For decoding, the
 * parser drives `Builder`, which places values straight into the result; `open_` holds the
 * containers from the root to the one being filled, and a callback that returns false stops the
 * parse. Encoding goes through a recursive copy into a Json value.
 */
#include "platform/storage/StoreFormat.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace fuselo {
namespace {

using Json = nlohmann::json;

/// Far beyond any real store, and far below what copying or freeing a value could overflow.
constexpr std::size_t MAX_DEPTH = 32;

/// Builds the value as the parser goes, so that what came before a fault is not lost with it.
class Builder : public nlohmann::json_sax<Json> {
public:
    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool string(std::string& value) override { return add(value); }
    bool binary(Json::binary_t& /*value*/) override { return false; }
    bool number_integer(std::int64_t value) override { return add(value); }
    bool number_float(double value, const std::string& /*text*/) override { return add(value); }

    // The parser reports integers without a minus sign here. Up to 9223372036854775807 they stay
    // whole; the next one up becomes a double.
    bool number_unsigned(std::uint64_t value) override {
        const bool fits = value <= std::uint64_t{std::numeric_limits<std::int64_t>::max()};
        return fits ? add(static_cast<std::int64_t>(value)) : add(static_cast<double>(value));
    }

    bool start_object(std::size_t /*size*/) override { return open(StoreValue::Table()); }
    bool start_array(std::size_t /*size*/) override { return open(StoreValue::List()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(std::string& name) override {
        key_ = name;
        return true;
    }

    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const Json::exception& /*error*/) override {
        result.problem = "not valid JSON at byte " + std::to_string(position);
        return false;
    }

    DecodedStore result;

private:
    // Finds where the next value belongs: the root when nothing is open, a new element at the end
    // of an open list, or the entry `key_` of an open table, where a repeated key overwrites the
    // earlier value.
    StoreValue& nextSlot() {
        if (open_.empty()) {
            return result.data;
        }
        StoreValue& parent = *open_.back();
        const bool inList = std::holds_alternative<StoreValue::List>(parent.content());
        return inList ? parent.makeList().emplace_back() : parent[key_];
    }

    bool add(StoreValue value) {
        nextSlot() = std::move(value);
        return true;
    }

    bool open(StoreValue empty) {
        // Containers may be nested 32 deep; the 33rd ends the parse.
        if (open_.size() == MAX_DEPTH) {
            result.problem = "nested too deeply";
            return false;
        }
        // The stored pointers stay valid because only the innermost container grows: a list gets
        // no new element, and so does not move its elements, while one of them is open.
        open_.push_back(&(nextSlot() = std::move(empty)));
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    std::vector<StoreValue*> open_;
    std::string key_;
};

Json toJson(const StoreValue& value) {
    return std::visit(
        []<class T>(const T& content) -> Json {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, StoreValue::List>) {
                Json list = Json::array();
                for (const StoreValue& element : content) {
                    list.push_back(toJson(element));
                }
                return list;
            } else if constexpr (std::is_same_v<T, StoreValue::Table>) {
                Json table = Json::object();
                for (const auto& [key, entry] : content) {
                    table[key] = toJson(entry);
                }
                return table;
            } else {
                return content;
            }
        },
        value.content());
}

}  // namespace

DecodedStore decodeStore(std::string_view text) {
    // A text that ends in digits was cut off within a number, which would read as a smaller one.
    text = text.substr(0, text.find_last_not_of("0123456789") + 1);

    // The cut turns {"a":12 into {"a": and so drops the entry instead of reading 12. A whole
    // object does not end in a digit and loses nothing.
    Builder builder;
    Json::sax_parse(text, &builder);
    DecodedStore result = std::move(builder.result);
    if (result.problem.empty() &&
        !std::holds_alternative<StoreValue::Table>(result.data.content())) {
        result.problem = "not a JSON object";
    }
    // Replaces a root of another kind with an empty table, so callers can rely on getting a table.
    result.data.makeTable();
    return result;
}

std::string encodeStore(const StoreValue& data) {
    // With `replace`, bytes that are not valid UTF-8 become U+FFFD; the default handler would
    // throw.
    return toJson(data).dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace fuselo
