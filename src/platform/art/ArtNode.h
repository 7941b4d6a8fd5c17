#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/art/Expression.h"
#include "platform/core/Object.h"
#include "platform/formats/Xml.h"
#include "platform/geometry/Color.h"
#include "platform/geometry/Geometry.h"

namespace fuselo {

/// A parsed art file and the templates that its elements can use.
struct ArtFile {
    using Templates =
        std::map<std::string, std::pair<const XmlElement*, const ArtFile*>, std::less<>>;

    XmlElement root;
    const Templates* templates = nullptr;
};

/// An element of an art file as it stands after `<for>`, `<if>` and `<use>` have done their work:
/// the element with the variables around it. Children are worked out only when asked for, so a
/// family costs nothing until a member is used. Every fault is a `DataError` with file and line.
class ArtNode {
public:
    explicit ArtNode(const ArtFile& file);

    const std::string& tag() const { return element_->name; }
    const ArtFile& file() const { return *file_; }
    std::vector<ArtNode> children() const;

    bool has(std::string_view key) const { return element_->has(key); }
    std::string text(std::string_view key) const;
    std::string required(std::string_view key) const;
    double number(std::string_view key, double fallback) const;
    int integer(std::string_view key, int fallback) const;
    bool flag(std::string_view key, bool fallback) const;
    Rgb color(std::string_view key, Rgb fallback) const;
    std::optional<Rect> rect(std::string_view key) const;

    /// The position of the attribute's value among the options.
    int choice(std::string_view key, std::initializer_list<std::string_view> options,
               int fallback) const;

    /// The element's own text.
    std::string body() const;

    /// Refuses any attribute that none of these lists of blank-separated names has.
    void allowOnly(std::initializer_list<std::string_view> lists) const;

    DataError error(const std::string& problem) const { return element_->error(problem); }

private:
    ArtNode inner(const XmlElement& element) const;
    ArtNode with(Variables variables) const;
    std::string substituted(std::string_view text) const;
    void appendChildren(std::vector<ArtNode>& nodes) const;
    void expand(std::vector<ArtNode>& nodes) const;
    void expandFor(std::vector<ArtNode>& nodes) const;
    void expandUse(std::vector<ArtNode>& nodes) const;

    const XmlElement* element_;
    const ArtFile* file_;
    Ref<const Variables> variables_;

    /// The `<use>` whose template this node is part of.
    Ref<const ArtNode> caller_;
    int depth_ = 0;
};

}  // namespace fuselo
