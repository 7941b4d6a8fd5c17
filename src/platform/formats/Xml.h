#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Error.h"

namespace fuselo {

/// One element of a parsed XML document, as a plain value. What is missing reads as an empty
/// element, the empty text or 0, so look-ups can be chained. Comments are dropped.
struct XmlElement {
    /// Both throw a `DataError` with the file and the line when the text is not well-formed.
    static XmlElement parse(std::string_view text, const std::string& fileName);
    static XmlElement load(const std::string& path);

    /// False for the empty element that stands for a missing one.
    explicit operator bool() const { return !name.empty(); }

    /// The first child of that name.
    const XmlElement& child(std::string_view childName) const;

    /// The first child of that name whose attribute has that value.
    const XmlElement& childWith(std::string_view childName, std::string_view key,
                                std::string_view value) const;
    std::vector<const XmlElement*> childrenNamed(std::string_view childName) const;

    bool has(std::string_view key) const;
    const std::string& attribute(std::string_view key) const;
    double number(std::string_view key) const;

    /// The whole-number part.
    int integer(std::string_view key) const;

    /// The element's own text without leading and trailing white space.
    std::string text() const;

    /// An error that points at this element.
    DataError error(const std::string& problem) const { return {file, line, problem}; }

    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    std::string rawText;
    std::string file;
    int line = 0;
};

}  // namespace fuselo
