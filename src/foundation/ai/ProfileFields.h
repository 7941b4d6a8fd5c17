#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace fuselo {

struct XmlElement;

/// A field that a profile may set by name: a variable, or the setter of a number or a text.
struct ProfileField {
    using NumberSetter = std::function<void(double)>;
    using TextSetter = std::function<void(const std::string&)>;

    std::string_view name;
    std::variant<double*, int*, bool*, std::string*, NumberSetter, TextSetter> place;
};

/// Stores the element's attributes in document order. A whole number drops its fraction, and every
/// text but "false" is true. An attribute that names no field, or a number field's text that spells
/// no number, is a `DataError`.
void copyAttributes(const XmlElement& element, std::initializer_list<ProfileField> fields);

}  // namespace fuselo
