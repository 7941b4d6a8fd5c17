/*
 * Holds a text with its format and box, and turns them into a laid-out text only when something
 * asks for it. Setters that change what the layout is made from drop layout_ and report the
 * change; layout() builds it again at the next measurement, hit test or drawing. Vertical
 * alignment and scrolling merely move the finished layout, through textTop(), so they leave it in
 * place. Typed keys go through edit() to setText() and end in a CHANGE event.
 */
#include "platform/display/TextField.h"

#include <algorithm>

#include <glib.h>

#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLayout.h"
#include "platform/host/Host.h"
#include "platform/input/InputEvents.h"
#include "platform/paint/DrawList.h"

namespace fuselo {

namespace {

// A font tag with size="12" ends up as a span tag with font="12px". The tags are renamed first,
// since the loop below looks for spans.
std::string toPangoMarkup(std::string_view markup) {
    std::string text(markup);
    for (const auto& [from, to] :
         {std::pair("<br>", "\n"), {"<br/>", "\n"}, {"<font", "<span"}, {"</font>", "</span>"}}) {
        text = replaceAll(std::move(text), from, to);
    }
    // Only inside a tag is `size` an attribute. Pango's `font` takes a size in pixels.
    constexpr std::string_view SIZE = " size=";
    for (auto at = text.find("<span"); at != text.npos; at = text.find("<span", at + 1)) {
        const auto size = text.find(SIZE, at);
        if (size < text.find('>', at)) {
            // The search starts behind the opening quote, so px lands before the closing one, or
            // at the end of the text when there is none.
            text.insert(std::min(text.find_first_of("\"'", size + SIZE.size() + 1), text.size()),
                        "px");
            text.replace(size, SIZE.size(), " font=");
        }
    }
    return text;
}

}  // namespace

void TextField::setText(std::string_view text) {
    // A field that shows markup is reset even when the plain text is equal, or the styling of its
    // tags would stay.
    if (text != text_ || !markup_.empty()) {
        text_ = text;
        markup_.clear();
        layout_ = nullptr;
        DisplayChanges::note();
    }
}

void TextField::setMarkup(std::string_view markup) {
    std::string converted = toPangoMarkup(markup);
    const auto plain = TextLayout::plainText(converted);
    // This clears markup_, so the converted markup can only be stored afterwards.
    setText(plain.value_or(std::string(markup)));
    if (plain) {
        markup_ = std::move(converted);
        // setText() leaves the layout alone when the plain text is the same and no markup was set,
        // so it is dropped here too.
        layout_ = nullptr;
        DisplayChanges::note();
    }
}

std::string TextField::escapeMarkup(std::string_view text) {
    // The escaping expects valid UTF-8, so broken bytes are replaced first. Both calls return new
    // strings that must be freed here.
    gchar* valid = g_utf8_make_valid(std::string(text).c_str(), -1);
    gchar* escaped = g_markup_escape_text(valid, -1);
    std::string result = escaped;
    g_free(escaped);
    g_free(valid);
    return result;
}

template <class T>
void TextField::changeLayout(T& field, const T& value) {
    if (field != value) {
        field = value;
        layout_ = nullptr;
        DisplayChanges::note();
    }
}

void TextField::setFormat(const TextFormat& format) {
    changeLayout(format_, format);
}

void TextField::setTextColor(Rgb color) {
    // The colour belongs to the layout because TextLayout paints with its own copy of the format.
    changeLayout(format_.color, color);
}

void TextField::setWidth(double width) {
    changeLayout(width_, width);
}

void TextField::setHeight(double height) {
    changeLayout(height_, height);
}

void TextField::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void TextField::setWordWrap(bool wrap) {
    changeLayout(wrap_, wrap);
}

void TextField::setVerticalAlign(VerticalAlign align) {
    changeShown(verticalAlign_, align);
}

void TextField::setAutoSize(bool on) {
    changeLayout(autoSize_, on);
}

void TextField::setShrinkToFit(bool on) {
    changeLayout(shrinkToFit_, on);
}

double TextField::boxWidth() const {
    // With wrapping, width_ stays in force under auto-size, as the lines need a width to break at.
    return autoSize_ && !wrap_ ? textWidth() : width_;
}

double TextField::boxHeight() const {
    return autoSize_ ? textHeight() : height_;
}

double TextField::textWidth() const {
    return layout()->textWidth();
}

double TextField::textHeight() const {
    return layout()->textHeight();
}

int TextField::scrollLine() const {
    // Clamped again on reading, because the text or the box may have changed since the line was
    // set.
    return scrollLine_ ? std::clamp(*scrollLine_, 1, maxScrollLine()) : 1;
}

void TextField::setScrollLine(int line) {
    changeShown(scrollLine_, std::optional(std::clamp(line, 1, maxScrollLine())));
}

int TextField::maxScrollLine() const {
    const auto tops = layout()->lineTops();
    const auto first = std::ranges::lower_bound(tops, textHeight() - boxHeight());
    return static_cast<int>(std::min(first, tops.end() - 1) - tops.begin()) + 1;
}

int TextField::lineCount() const {
    return static_cast<int>(layout()->lineTops().size());
}

void TextField::setInput(bool on) {
    if (on) {
        addEventListener(KeyboardEvent::KEY_DOWN, {this, &TextField::edit});
    } else {
        removeEventListener(KeyboardEvent::KEY_DOWN, {this, &TextField::edit});
    }
    changeShown(input_, on);
}

void TextField::edit(KeyboardEvent& event) {
    if (event.keyCode == Key::BACKSPACE) {
        // Steps back over a whole UTF-8 character, not one byte; null means that there is none
        // before the end.
        const char* last = g_utf8_find_prev_char(text_.data(), text_.data() + text_.size());
        setText(last ? text_.substr(0, last - text_.data()) : std::string());
    } else if (event.keyCode == 'V' && event.modifiers.ctrl) {
        setText(text_ + replaceAll(theHost().clipboardText(), "\n", " "));
    } else if (g_unichar_isprint(event.charCode) != FALSE && !event.modifiers.ctrl) {
        // g_unichar_to_utf8 writes no terminator, so the zeros ending the array are what makes it
        // a C string.
        std::array<char, 8> bytes{};
        g_unichar_to_utf8(event.charCode, bytes.data());
        setText(text_ + bytes.data());
    } else {
        return;
    }
    dispatchEvent(Event::CHANGE);
}

const Ref<const TextLayout>& TextField::layout() const {
    if (!layout_) {
        TextLayout::Request request{text_, markup_, format_};
        request.wrap = wrap_;
        // Auto-size without wrapping sends no width, and TextLayout then neither aligns within the
        // box nor shrinks the text.
        if (!autoSize_ || wrap_) {
            request.width = width_;
        }
        if (shrinkToFit_) {
            request.fitHeight = height_;
        }
        layout_ = TextLayout::of(request);
    }
    return layout_;
}

double TextField::drawnFontSize() const {
    return layout()->fontSize();
}

double TextField::textTop() const {
    if (scrollLine_) {
        return -layout()->lineTops().at(scrollLine() - 1);
    }
    // Relies on the order Top, Middle, Bottom: a text of 40 in a box of 100 starts at 0, 30 or 60.
    return (boxHeight() - textHeight()) * static_cast<int>(verticalAlign_) / 2;
}

std::size_t TextField::offsetAt(Point point) const {
    // The layout's text can be longer than text_, since a broken byte becomes a three-byte
    // replacement character.
    return std::min(layout()->offsetAt({point.x, point.y - textTop()}), text_.size());
}

std::vector<Rect> TextField::areasOf(std::size_t from, std::size_t to) const {
    std::vector<Rect> areas = layout()->areasOf(from, to);
    for (Rect& area : areas) {
        area.y += textTop();
    }
    return areas;
}

Rect TextField::contentBounds(const Matrix& matrix) const {
    return matrix.apply(Rect{0, 0, boxWidth(), boxHeight()});
}

void TextField::drawContent(DrawList& list, const DrawState& state) const {
    DrawState placed = state;
    if (scrollLine_ || input_) {
        // The clip is taken before the matrix is moved by textTop(), so it stays on the box while
        // the text scrolls.
        placed.clipTo(contentBounds(state.matrix));
    }
    placed.matrix = Matrix::translation(0, textTop()).then(state.matrix);
    list.add(layout(), placed);

    if (input_ && theStage().focus() == this) {
        placed.matrix = Matrix::translation(textWidth(), 0).then(placed.matrix);
        list.add(TextLayout::of({.text = "_", .format = format_}), placed);
    }
}

}  // namespace fuselo
