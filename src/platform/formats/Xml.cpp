/*
 * Parses XML with pugixml and copies it into a tree of XmlElement values that no longer needs the
 * parser. Each element carries its file and line, so errors found long after parsing can still
 * name the place. Lookups do not fail: a missing child or attribute gives a shared empty object,
 * which lets calls be chained without checks.
 */
#include "platform/formats/Xml.h"

#include <algorithm>
#include <limits>

#include <pugixml.hpp>

#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/formats/LineIndex.h"

namespace fuselo {

namespace {

// Bounds the recursion of convert(), which could otherwise exhaust the stack. The root has depth
// 0.
constexpr int MAX_DEPTH = 200;

const XmlElement MISSING_ELEMENT;
// has() recognises this object by its address, so attribute() must return it by reference and not
// some other empty string.
const std::string MISSING_TEXT;

XmlElement convert(pugi::xml_node node, const std::string& file, const LineIndex& lines,
                   int depth) {
    XmlElement element;
    // Name, file and line are set before the first check, so that the errors thrown below can
    // carry them.
    element.name = node.name();
    element.file = file;
    element.line = lines.lineAt(node.offset_debug());
    if (depth > MAX_DEPTH) {
        throw element.error("the elements are nested too deeply");
    }
    for (const auto attribute : node.attributes()) {
        // pugixml accepts repeated attributes itself. has() sees those copied so far.
        if (element.has(attribute.name())) {
            throw element.error(concat("the attribute '", attribute.name(), "' stands twice"));
        }
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const auto child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(convert(child, file, lines, depth + 1));
        } else {
            // Text and CDATA around child elements are joined: "a", a child, then "c" gives "ac".
            element.rawText += child.value();
        }
    }
    return element;
}

}  // namespace

XmlElement XmlElement::parse(std::string_view text, const std::string& fileName) {
    const LineIndex lines(text);
    pugi::xml_document document;
    // Forcing UTF-8 avoids a conversion, so pugixml's offsets match the bytes that LineIndex
    // counted. Text of blanks alone is kept only where it is its parent's sole content.
    const auto result = document.load_buffer(text.data(), text.size(),
                                             pugi::parse_default | pugi::parse_ws_pcdata_single,
                                             pugi::encoding_utf8);
    if (!result) {
        throw DataError(fileName, lines.lineAt(result.offset), result.description());
    }
    return convert(document.document_element(), fileName, lines, 0);
}

XmlElement XmlElement::load(const std::string& path) {
    return parse(readFile(path), path);
}

const XmlElement& XmlElement::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? MISSING_ELEMENT : *found;
}

const XmlElement& XmlElement::childWith(std::string_view childName, std::string_view key,
                                        std::string_view value) const {
    const auto found = std::ranges::find_if(children, [&](const XmlElement& element) {
        // An element that lacks the key matches an empty value.
        return element.name == childName && element.attribute(key) == value;
    });
    return found == children.end() ? MISSING_ELEMENT : *found;
}

// The pointers lead into children and are valid only while that vector is unchanged.
std::vector<const XmlElement*> XmlElement::childrenNamed(std::string_view childName) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& element : children) {
        if (element.name == childName) {
            found.push_back(&element);
        }
    }
    return found;
}

bool XmlElement::has(std::string_view key) const {
    return &attribute(key) != &MISSING_TEXT;
}

const std::string& XmlElement::attribute(std::string_view key) const {
    for (const auto& [attributeName, value] : attributes) {
        if (attributeName == key) {
            return value;
        }
    }
    return MISSING_TEXT;
}

// Gives 0 for a missing or unreadable number too; has() tells a missing one apart.
double XmlElement::number(std::string_view key) const {
    return parseNumber(attribute(key)).value_or(0);
}

int XmlElement::integer(std::string_view key) const {
    constexpr double LIMIT = std::numeric_limits<int>::max();
    // Clamped while still a double, as casting a value outside int is undefined: 3000000000
    // becomes 2147483647. Fractions are cut off towards zero.
    return static_cast<int>(std::clamp(number(key), -LIMIT, LIMIT));
}

std::string XmlElement::text() const {
    return std::string(trim(rawText));
}

}  // namespace fuselo
