/*
 * Builds the plain and detailed forms of a traced value, with containers joining the forms of
 * their elements.
 */
#include "foundation/devkit/TraceValue.h"

#include <cmath>

#include "platform/core/Process.h"
#include "platform/core/Strings.h"

namespace fuselo {

TraceValue TraceValue::ofText(std::string_view text) {
    return {std::string(text), concat("\"", text, "\""), true};
}

// Infinities and not-a-number are shown as "null".
TraceValue TraceValue::ofNumber(double number) {
    return ofWord(std::isfinite(number) ? numberText(number) : "null");
}

// A list of 1 and "a" is `1,a` in plain form and `[1,"a"]` in detail.
TraceValue TraceValue::ofList(const std::vector<TraceValue>& elements) {
    TraceValue list{"", "["};
    for (const TraceValue& element : elements) {
        const char* separator = &element == &elements.front() ? "" : ",";
        list.plain += separator + element.plain;
        list.detailed += separator + element.detailed;
    }
    list.detailed += "]";
    return list;
}

// Both forms use the detailed values, so texts stay quoted even in plain output, as in `{k:"a"}`.
TraceValue TraceValue::ofRecord(const std::vector<std::pair<std::string, TraceValue>>& entries) {
    std::string text;
    for (const auto& [key, value] : entries) {
        text += concat(text.empty() ? "" : ",", key, ":", value.detailed);
    }
    return ofWord("{" + text + "}");
}

TraceValue TraceValue::ofObject(const std::type_info& type) {
    return ofWord("[" + replaceAll(nameOfType(type), "::", ".") + "]");
}

}  // namespace fuselo
