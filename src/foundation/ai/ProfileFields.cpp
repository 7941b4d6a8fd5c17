/*
 * Copies the attributes of an XML element into the variables and setters that the caller lists by
 * name. Each attribute is looked up in that list, and a visitor then converts its text to suit the
 * kind of place found there. Fields without an attribute keep the value they had, which is how
 * defaults survive.
 */
#include "foundation/ai/ProfileFields.h"

#include <algorithm>
#include <limits>

#include "platform/core/Strings.h"
#include "platform/formats/Xml.h"

namespace fuselo {

namespace {

/// Stores one attribute's text as the type of its field.
struct Transcoder {
    void operator()(double* field) const { *field = number(); }
    void operator()(bool* field) const { *field = text != "false"; }
    void operator()(std::string* field) const { *field = text; }
    void operator()(const ProfileField::NumberSetter& set) const { set(number()); }
    void operator()(const ProfileField::TextSetter& set) const { set(text); }

    void operator()(int* field) const {
        // Converting a double outside the range of int is undefined, so the value is clamped
        // first: "3000000000" stores 2147483647, and "2.9" stores 2.
        constexpr double LARGEST = std::numeric_limits<int>::max();
        *field = static_cast<int>(std::clamp(number(), -LARGEST, LARGEST));
    }

    double number() const {
        // Lets a number field accept a flag, so "true" stores 1 in a double or an int.
        if (text == "true" || text == "false") {
            return text == "true" ? 1 : 0;
        }
        if (const std::optional<double> value = parseNumber(text)) {
            return *value;
        }
        throw element.error(concat(name, " must be a number, not \"", text, "\""));
    }

    const XmlElement& element;
    const std::string& name;
    const std::string& text;
};

}  // namespace

void copyAttributes(const XmlElement& element, std::initializer_list<ProfileField> fields) {
    for (const auto& [name, text] : element.attributes) {
        const auto* field = std::ranges::find(fields, name, &ProfileField::name);
        if (field == fields.end()) {
            // Attributes before this one have already been stored when the error is thrown.
            throw element.error(concat("<", element.name, "> has no field named ", name));
        }
        std::visit(Transcoder{element, name, text}, field->place);
    }
}

}  // namespace fuselo
