/*
 * Unfolds the control elements of an art file while children are collected, and reads attributes
 * with the variables of their place filled in. `children` passes each child element to `expand`,
 * which either keeps it as a node or replaces it by what its `<for>`, `<if>`, `<use>` or
 * `<content>` yields, to any nesting. Nodes are light copies that point to the element and the
 * file and share their variables, so the file must outlive them. The typed readers build on
 * `text`, and their faults become errors at the element.
 */
#include "platform/art/ArtNode.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Strings.h"

namespace fuselo {

namespace {

// Depth starts at 0 and grows by one with each `<use>` inside a template. One at depth 32 still
// unfolds, one at 33 is refused, which ends a template that keeps using itself.
constexpr int MAX_TEMPLATE_DEPTH = 32;
constexpr double MAX_INTEGER = 100000;

// Finds whole words only. For "x" in "sx x" the hit at 1 fails, as an "s" stands before it, and
// the search goes on to the one at 3.
bool hasWord(std::string_view list, std::string_view word) {
    for (auto at = list.find(word); at != list.npos; at = list.find(word, at + 1)) {
        const auto end = at + word.size();
        if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ')) {
            return true;
        }
    }
    return false;
}

}  // namespace

ArtNode::ArtNode(const ArtFile& file)
    : element_(&file.root), file_(&file), variables_(std::make_shared<Variables>()) {}

ArtNode ArtNode::inner(const XmlElement& element) const {
    ArtNode node = *this;
    node.element_ = &element;
    return node;
}

ArtNode ArtNode::with(Variables variables) const {
    // `insert` leaves existing keys alone, so the variables passed in win over the surrounding
    // ones. The result is a new map, as other nodes may share the old one.
    variables.insert(variables_->begin(), variables_->end());
    ArtNode node = *this;
    node.variables_ = std::make_shared<Variables>(std::move(variables));
    return node;
}

std::vector<ArtNode> ArtNode::children() const {
    std::vector<ArtNode> nodes;
    appendChildren(nodes);
    return nodes;
}

void ArtNode::appendChildren(std::vector<ArtNode>& nodes) const {
    for (const XmlElement& child : element_->children) {
        inner(child).expand(nodes);
    }
}

void ArtNode::expand(std::vector<ArtNode>& nodes) const {
    if (tag() == "for") {
        expandFor(nodes);
    } else if (tag() == "use") {
        expandUse(nodes);
    } else if (tag() == "if") {
        allowOnly({"value is not"});
        const std::string list = text(has("is") ? "is" : "not");
        // One comparison serves both forms. With value="b", is="a b" gives true == true and keeps
        // the children, while not="a b" gives true == false and drops them.
        if (hasWord(list, text("value")) == has("is")) {
            appendChildren(nodes);
        }
    } else if (tag() == "content") {
        if (!caller_) {
            throw error("<content> stands outside a template");
        }
        // Unfolds the children of the `<use>` from the caller's node, so a `<content>` among them
        // refers to the caller's own template. The second `with` lets the caller's variables win;
        // those of the template only add names that the caller lacks.
        caller_->with(*variables_).with(*caller_->variables_).appendChildren(nodes);
    } else if (tag() != "template") {
        nodes.push_back(*this);
    }
}

void ArtNode::expandFor(std::vector<ArtNode>& nodes) const {
    allowOnly({"var in from to"});
    const auto names = words(required("var"));
    std::vector<std::string> rows;
    if (has("in")) {
        // With one variable, commas and blanks both separate values. With several, commas separate
        // rows and blanks the values in a row: var="a b" in="1 2, 3 4" runs with a=1, b=2 and then
        // with a=3, b=4.
        rows = names.size() == 1 ? words(replaceAll(text("in"), ",", " ")) : split(text("in"), ',');
    } else {
        required("to");
        // Both ends are included, and a `to` below `from` gives no rows.
        for (int value = integer("from", 1), last = integer("to", 0); value <= last; ++value) {
            rows.push_back(std::to_string(value));
        }
    }
    for (const std::string& row : rows) {
        const auto values = words(row);
        if (values.size() != names.size()) {
            throw error(
                concat("the row '", trim(row), "' does not have a value for each variable"));
        }
        Variables variables;
        for (std::size_t index = 0; index < names.size(); ++index) {
            variables[names[index]] = values[index];
        }
        with(std::move(variables)).appendChildren(nodes);
    }
}

void ArtNode::expandUse(std::vector<ArtNode>& nodes) const {
    const std::string name = required("template");
    const auto found = file_->templates->find(name);
    if (found == file_->templates->end()) {
        throw error(concat("there is no template '", name, "'"));
    }
    if (depth_ > MAX_TEMPLATE_DEPTH) {
        throw error(concat("the template '", name, "' uses itself"));
    }
    Variables arguments;
    for (const auto& [key, value] : element_->attributes) {
        // Arguments are worked out with the caller's variables, before any default of the template
        // is known.
        arguments[key] = substituted(value);
    }
    ArtNode body = with(arguments);
    std::tie(body.element_, body.file_) = found->second;
    // The template's own attributes are defaults for arguments that the `<use>` does not give.
    // Each is worked out with the arguments and the defaults handled before it, and beats a
    // surrounding variable of the same name. Replacing `body` inside the loop is possible because
    // the attributes belong to the element, which `body` merely points to.
    for (const auto& [key, value] : body.element_->attributes) {
        if (key != "name" && !arguments.contains(key)) {
            body = body.with({{key, body.substituted(value)}});
        }
    }
    // Kept so that a `<content>` in the template can reach the children of this `<use>`.
    body.caller_ = std::make_shared<ArtNode>(*this);
    ++body.depth_;
    body.appendChildren(nodes);
}

std::string ArtNode::substituted(std::string_view text) const {
    try {
        return substitute(text, *variables_);
    } catch (const ArgumentError& problem) {
        // The substitution does not know where the text stands, so its fault is thrown again with
        // the element's position.
        throw error(problem.what());
    }
}

std::string ArtNode::text(std::string_view key) const {
    return substituted(element_->attribute(key));
}

std::string ArtNode::required(std::string_view key) const {
    std::string value = text(key);
    // An attribute with nothing but blanks counts as missing. The value itself is returned
    // untrimmed.
    if (trim(value).empty()) {
        throw error(concat("<", tag(), "> needs the attribute '", key, "'"));
    }
    return value;
}

std::string ArtNode::body() const {
    return substituted(element_->text());
}

double ArtNode::number(std::string_view key, double fallback) const {
    if (!has(key)) {
        return fallback;
    }
    const auto value = parseNumber(text(key));
    if (!value) {
        throw error(concat(key, "=\"", text(key), "\" is not a number"));
    }
    return *value;
}

int ArtNode::integer(std::string_view key, int fallback) const {
    const double value = number(key, fallback);
    // Only a given value is checked, not the fallback. The limit itself is allowed, and fractions
    // are rounded, with 2.5 going to 3.
    if (has(key) && std::abs(value) > MAX_INTEGER) {
        throw error(concat(key, "=\"", text(key), "\" is too large"));
    }
    return static_cast<int>(std::lround(value));
}

bool ArtNode::flag(std::string_view key, bool fallback) const {
    return choice(key, {"false", "true"}, fallback ? 1 : 0) == 1;
}

int ArtNode::choice(std::string_view key, std::initializer_list<std::string_view> options,
                    int fallback) const {
    if (!has(key)) {
        return fallback;
    }
    const auto* found = std::ranges::find(options, text(key));
    if (found == options.end()) {
        throw error(concat(key, "=\"", text(key), "\" is not one of its choices"));
    }
    return static_cast<int>(found - options.begin());
}

Rgb ArtNode::color(std::string_view key, Rgb fallback) const {
    if (!has(key)) {
        return fallback;
    }
    std::string digits = replaceAll(text(key), "#", "");
    // The short form doubles each digit: "#f80" becomes "ff8800".
    if (digits.size() == 3) {
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    }
    Rgb value = 0;
    const char* end = digits.data() + digits.size();
    // `from_chars` stops at the first character that is no hex digit, so the whole text was read
    // only if it stopped at the end.
    if (digits.size() != 6 || std::from_chars(digits.c_str(), end, value, 16).ptr != end) {
        throw error(concat(key, "=\"", text(key), "\" is not a colour"));
    }
    return value;
}

std::optional<Rect> ArtNode::rect(std::string_view key) const {
    if (!has(key)) {
        return std::nullopt;
    }
    std::vector<double> values;
    for (const std::string& word : words(text(key))) {
        // A word that is no number becomes NaN, so one check below refuses both bad words and a
        // wrong count.
        values.push_back(parseNumber(word).value_or(std::nan("")));
    }
    if (values.size() != 4 || std::ranges::any_of(values, [](double v) { return std::isnan(v); })) {
        throw error(concat(key, " needs four numbers: x, y, width and height"));
    }
    return Rect{values[0], values[1], values[2], values[3]};
}

void ArtNode::allowOnly(std::initializer_list<std::string_view> lists) const {
    for (const auto& attribute : element_->attributes) {
        const std::string& key = attribute.first;
        if (std::ranges::none_of(lists, [&](auto list) { return hasWord(list, key); })) {
            throw error(concat("<", tag(), "> has no attribute '", key, "'"));
        }
    }
}

}  // namespace fuselo
