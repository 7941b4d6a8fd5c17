#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/display/TextFormat.h"
#include "platform/paint/Graphic.h"

struct _PangoLayout;  // NOLINT(bugprone-reserved-identifier): Pango's own name.

namespace fuselo {

/// A text set in lines within a box's width. It is not hinted, so it measures the same at any
/// scale.
class TextLayout : public Graphic {
public:
    struct Request {
        std::string text;

        /// Pango's markup; used in place of `text` when not empty.
        std::string markup;
        TextFormat format;

        /// The width that lines are aligned in, if any.
        std::optional<double> width;
        bool wrap = false;

        /// When set, the letters shrink until the text fits the width and this height.
        std::optional<double> fitHeight;
    };

    static Ref<const TextLayout> of(const Request& request);

    /// The plain text of Pango markup, or none when it cannot be read.
    static std::optional<std::string> plainText(const std::string& markup);

    double textWidth() const { return size_.x; }
    double textHeight() const { return size_.y; }

    /// The size that the letters came out at.
    double fontSize() const { return format_.size; }
    std::vector<double> lineTops() const;
    int missingGlyphCount() const;

    /// From a point to the nearest gap between letters, and from two gaps to a rectangle for each
    /// line between them. Gaps are byte offsets into the plain text.
    std::size_t offsetAt(Point point) const;
    std::vector<Rect> areasOf(std::size_t from, std::size_t to) const;

    void paint(const Canvas& canvas) const override;

private:
    struct Setting;

    TextLayout(const Setting& setting, std::uint64_t id);

    Ref<_PangoLayout> layout_;
    TextFormat format_;
    Point size_;
    double left_;
};

}  // namespace fuselo
