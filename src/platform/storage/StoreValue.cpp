/*
 * Reads and converts the variant behind a stored value. Readers answer none or a shared empty
 * object when the kind differs and leave the value alone, whereas `makeList` and `makeTable`
 * replace it. Only `integer` accepts two kinds, whole numbers and doubles.
 */
#include "platform/storage/StoreValue.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fuselo {
namespace {

template <class T>
std::optional<T> copyOf(const StoreValue::Content& content) {
    const T* value = std::get_if<T>(&content);
    return value ? std::optional(*value) : std::nullopt;
}

template <class T>
const T& orEmpty(const StoreValue::Content& content) {
    static const T EMPTY;
    const T* value = std::get_if<T>(&content);
    return value ? *value : EMPTY;
}

template <class T>
T& turnInto(StoreValue::Content& content) {
    // A value already of kind T keeps its content; any other is destroyed by the emplace.
    return std::holds_alternative<T>(content) ? std::get<T>(content) : content.emplace<T>();
}

template <class Number>
int nearestInt(Number number) {
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, since casting a double beyond the range of an int is undefined.
    return static_cast<int>(std::clamp<Number>(number, Limits::min(), Limits::max()));
}

}  // namespace

std::optional<bool> StoreValue::boolean() const {
    return copyOf<bool>(content_);
}

std::optional<int> StoreValue::integer() const {
    if (const auto whole = copyOf<std::int64_t>(content_)) {
        return nearestInt(*whole);
    }
    // 3.0 reads as 3 and 2.5 as none; NaN fails the comparison, as it equals nothing.
    if (const auto real = copyOf<double>(content_); real && std::trunc(*real) == *real) {
        return nearestInt(*real);
    }
    return std::nullopt;
}

std::optional<std::string> StoreValue::text() const {
    return copyOf<std::string>(content_);
}

const StoreValue::List& StoreValue::list() const {
    return orEmpty<List>(content_);
}

const StoreValue::Table& StoreValue::table() const {
    return orEmpty<Table>(content_);
}

const StoreValue& StoreValue::get(std::string_view key) const {
    // A shared empty value lets calls be chained, as in get("a").get("b"), even when "a" is
    // missing.
    static const StoreValue NOTHING;
    const auto found = table().find(key);
    return found == table().end() ? NOTHING : found->second;
}

StoreValue::List& StoreValue::makeList() {
    return turnInto<List>(content_);
}

StoreValue::Table& StoreValue::makeTable() {
    return turnInto<Table>(content_);
}

}  // namespace fuselo
