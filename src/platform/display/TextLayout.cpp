/*
 * Sets text with Pango, measures it and paints it with Cairo. A request is worked out in a
 * Setting, which applies font, content and width, shrinks the letters if asked, and hands its
 * results to an immutable TextLayout. Pango knows nothing of left_, the shift that aligns
 * unwrapped text in its width, so painting and the conversions between points and offsets each
 * have to account for it. Fonts are unhinted throughout, which keeps measurements and drawing in
 * step at any scale.
 */
#include "platform/display/TextLayout.h"

#include <algorithm>

#include <pango/pangocairo.h>

#include "platform/display/Fonts.h"

namespace fuselo {

namespace {

constexpr double SMALLEST_SIZE = 4;

// Made at the first call and kept for the whole run; every layout shares it.
PangoContext* sharedContext() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        // The context keeps its own copy of the options, so they can be destroyed right away.
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        // Rounded positions would bring back whole-pixel advances, and widths would no longer grow
        // evenly with the size.
        pango_context_set_round_glyph_positions(made, FALSE);
        return made;
    }();
    return context;
}

// Pango counts in 1/1024 of a unit, so 2048 becomes 2.
Rect fromPango(const PangoRectangle& rect) {
    return {pango_units_to_double(rect.x), pango_units_to_double(rect.y),
            pango_units_to_double(rect.width), pango_units_to_double(rect.height)};
}

void setFont(PangoLayout* layout, const TextFormat& format) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, Fonts::familiesFor(format.font).c_str());
    // An absolute size is in pixels rather than points. Sizes below 1 are raised to 1.
    pango_font_description_set_absolute_size(font, std::max(format.size, 1.0) * PANGO_SCALE);
    pango_font_description_set_weight(font, format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, format.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

// Markup brings its own attributes, so the underline of the format is applied to plain text only.
void setContent(PangoLayout* layout, const TextLayout::Request& request) {
    if (!request.markup.empty()) {
        pango_layout_set_markup(layout, request.markup.c_str(), -1);
        return;
    }
    gchar* valid = g_utf8_make_valid(request.text.c_str(), -1);
    pango_layout_set_text(layout, valid, -1);
    g_free(valid);
    if (request.format.underline) {
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        pango_layout_set_attributes(layout, attributes);
        // The layout holds its own reference to the list; this gives up ours.
        pango_attr_list_unref(attributes);
    }
}

// Equal requests get equal ids. Each field of Request and TextFormat has to go in, or texts that
// look different would share an id; -1 stands for a missing width or height.
std::uint64_t idOf(const TextLayout::Request& request) {
    const TextFormat& format = request.format;
    const std::hash<std::string> hash;
    return Fingerprint()
        .add(hash(request.text))
        .add(hash(request.markup))
        .add(hash(format.font))
        .addNumbers(format.size, format.color, format.bold, format.italic, format.underline,
                    static_cast<int>(format.align), format.outlineColor, format.outlineWidth,
                    format.weight, request.width.value_or(-1), request.wrap,
                    request.fitHeight.value_or(-1))
        .value();
}

}  // namespace

/// A layout while it is being fitted.
struct TextLayout::Setting {
    explicit Setting(const Request& request)
        : layout(pango_layout_new(sharedContext()), g_object_unref), format(request.format) {
        // In the order of TextAlign, whose value is the index.
        static constexpr std::array ALIGNMENTS{PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER,
                                               PANGO_ALIGN_RIGHT};
        setContent(layout.get(), request);
        pango_layout_set_alignment(layout.get(), ALIGNMENTS.at(static_cast<int>(format.align)));
        if (request.wrap && request.width) {
            pango_layout_set_width(layout.get(), pango_units_from_double(*request.width));
            // A text that shrinks to fit never needs a word broken.
            pango_layout_set_wrap(layout.get(),
                                  request.fitHeight ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
        }
        // Shrinking and the shift below both need the extents, so measuring comes first.
        measure();
        if (request.width && request.fitHeight) {
            shrinkInto(*request.width, *request.fitHeight);
        }
        // Without a Pango width, lines are aligned only with each other, so the whole block is
        // shifted here. A text of 80 in a width of 200 moves by 0, 60 or 120 for Left, Center and
        // Right.
        if (request.width && !request.wrap) {
            left = (*request.width - logical.width) * static_cast<int>(format.align) / 2;
        }
    }

    // Sets the font again each time, so that a changed format.size takes effect. The ink extents
    // cover what is drawn, the logical ones the space that the lines take up.
    void measure() {
        setFont(layout.get(), format);
        PangoRectangle inkUnits;
        PangoRectangle logicalUnits;
        pango_layout_get_extents(layout.get(), &inkUnits, &logicalUnits);
        ink = fromPango(inkUnits);
        logical = fromPango(logicalUnits);
    }

    // Takes off 4% at a time, 12 to 11.52 to 11.06, until the text fits or the smallest size is
    // reached. The strokes shrink along to keep their proportion to the letters.
    void shrinkInto(double width, double height) {
        const auto tooTall = [&] {
            // A single line counts as fitting whatever its height; only its width can shrink it.
            return pango_layout_get_line_count(layout.get()) > 1 && logical.height > height;
        };
        while ((logical.width > width || tooTall()) && format.size > SMALLEST_SIZE) {
            constexpr double STEP = 0.96;
            format.size *= STEP;
            format.outlineWidth *= STEP;
            format.weight *= STEP;
            measure();
        }
    }

    Rect bounds() const {
        // Both strokes are centred on the letters' edge, so half of the wider one sticks out. An
        // outline of 4 widens the ink by 2, plus 1 as a margin.
        const double stroke = std::max(format.outlineWidth, format.weight);
        return ink.empty() ? Rect{}
                           : Matrix::translation(left, 0).apply(ink).inflated(stroke / 2 + 1);
    }

    Ref<PangoLayout> layout;
    TextFormat format;
    Rect ink;
    Rect logical;
    double left = 0;
};

TextLayout::TextLayout(const Setting& setting, std::uint64_t id)
    : Graphic(setting.bounds(), id),
      layout_(setting.layout),
      format_(setting.format),
      size_{setting.logical.width, setting.logical.height},
      left_(setting.left) {}

// Builds a new layout on each call, so callers that need it again should keep the result, as
// TextField does.
Ref<const TextLayout> TextLayout::of(const Request& request) {
    return Ref<const TextLayout>(new TextLayout(Setting(request), idOf(request)));
}

std::optional<std::string> TextLayout::plainText(const std::string& markup) {
    char* text = nullptr;
    // On failure Pango leaves no text behind, so there is nothing to free.
    if (pango_parse_markup(markup.c_str(), -1, 0, nullptr, &text, nullptr, nullptr) == FALSE) {
        return std::nullopt;
    }
    std::string plain = text;
    g_free(text);
    return plain;
}

// Even an empty text has one line, so the result is never empty; TextField::maxScrollLine()
// depends on that.
std::vector<double> TextLayout::lineTops() const {
    std::vector<double> tops;
    PangoLayoutIter* line = pango_layout_get_iter(layout_.get());
    do {
        int top = 0;
        pango_layout_iter_get_line_yrange(line, &top, nullptr);
        tops.push_back(pango_units_to_double(top));
    } while (pango_layout_iter_next_line(line) != FALSE);
    pango_layout_iter_free(line);
    return tops;
}

int TextLayout::missingGlyphCount() const {
    return pango_layout_get_unknown_glyphs_count(layout_.get());
}

std::size_t TextLayout::offsetAt(Point point) const {
    int letter = 0;
    int lettersPast = 0;
    // Pango gives the byte index of the letter hit and how many characters to step past it when
    // the point is on its far half. In "né", the far half of the é gives index 1 and one step,
    // which is offset 3, as é takes two bytes.
    pango_layout_xy_to_index(layout_.get(), pango_units_from_double(point.x - left_),
                             pango_units_from_double(point.y), &letter, &lettersPast);
    const char* text = pango_layout_get_text(layout_.get());
    return static_cast<std::size_t>(g_utf8_offset_to_pointer(text + letter, lettersPast) - text);
}

std::vector<Rect> TextLayout::areasOf(std::size_t from, std::size_t to) const {
    std::vector<Rect> areas;
    PangoLayoutIter* letter = pango_layout_get_iter(layout_.get());
    do {
        const auto offset = static_cast<std::size_t>(pango_layout_iter_get_index(letter));
        PangoRectangle units;
        pango_layout_iter_get_char_extents(letter, &units);
        const Rect area = Matrix::translation(left_, 0).apply(fromPango(units));
        // The range includes from but not to. Letters without an area, such as line breaks, are
        // left out.
        if (offset < from || offset >= to || area.empty()) {
            // In a do-while loop this jumps to the condition, so the iterator still moves on.
            continue;
        }
        // A letter whose centre lies above the bottom of the last area is on the same line. With
        // lines of 20, a centre at 10 joins the first area and one at 30 starts the next.
        if (!areas.empty() && area.center().y < areas.back().bottom()) {
            areas.back() = areas.back().united(area);
        } else {
            areas.push_back(area);
        }
    } while (pango_layout_iter_next_char(letter) != FALSE);
    pango_layout_iter_free(letter);
    return areas;
}

void TextLayout::paint(const Canvas& canvas) const {
    const Canvas::Saved saved(canvas);
    cairo_translate(canvas, left_, 0);
    // Pointed joins could reach further than half the stroke's width and so leave bounds().
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(canvas, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(canvas, 0, 0);
    pango_cairo_layout_path(canvas, layout_.get());
    // Outline first, then weight, then the fill, each covering the inner part of the one before.
    // The path is preserved because all of them use it.
    for (const auto& [width, color] : {std::pair(format_.outlineWidth, format_.outlineColor),
                                       std::pair(format_.weight, format_.color)}) {
        if (width > 0) {
            canvas.setColor(color);
            cairo_set_line_width(canvas, width);
            cairo_stroke_preserve(canvas);
        }
    }
    canvas.setColor(format_.color);
    // An underline is an attribute too, so underlined plain text also takes this branch.
    if (pango_layout_get_attributes(layout_.get())) {
        // Colours within the text need Pango's own painting; a path is exact at every scale.
        cairo_new_path(canvas);
        cairo_move_to(canvas, 0, 0);
        pango_cairo_show_layout(canvas, layout_.get());
        cairo_new_path(canvas);
    } else {
        cairo_fill(canvas);
    }
}

}  // namespace fuselo
