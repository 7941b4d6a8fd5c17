#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/TextFormat.h"

namespace fuselo {

class KeyboardEvent;
class TextLayout;

/// UTF-8 text in one format, in a box whose top-left corner is the origin. Writing the width or
/// height resizes the box and never scales the letters. A field takes the keyboard focus when it
/// is pressed; an input field also edits its text and then sends CHANGE.
class TextField : public DisplayObject {
public:
    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    /// Text with `<b>`, `<i>`, `<u>`, `<br>` and `<font color="#rrggbb" size="12">`. Markup that
    /// cannot be read shows as it stands.
    void setMarkup(std::string_view markup);
    static std::string escapeMarkup(std::string_view text);

    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);
    Rgb textColor() const { return format_.color; }
    void setTextColor(Rgb color);

    double boxWidth() const;
    double boxHeight() const;
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setSize(double width, double height);

    void setWordWrap(bool wrap);
    VerticalAlign verticalAlign() const { return verticalAlign_; }
    void setVerticalAlign(VerticalAlign align);

    /// The box follows the text: its height, and without wrapping also its width.
    void setAutoSize(bool on);

    /// Text that would leave the box is drawn smaller.
    void setShrinkToFit(bool on);

    /// The size of the text as it is drawn.
    double textWidth() const;
    double textHeight() const;
    double drawnFontSize() const;

    /// The line, from 1, at the top of the box. A field that was ever scrolled cuts off its text.
    int scrollLine() const;
    void setScrollLine(int line);
    int maxScrollLine() const;
    int lineCount() const;

    /// An input field takes typed characters, Backspace, and the clipboard's text on Ctrl+V.
    bool isInput() const { return input_; }
    void setInput(bool on);

protected:
    Rect contentBounds(const Matrix& matrix) const override;
    void drawContent(DrawList& list, const DrawState& state) const override;
    bool isMouseTarget() const override { return true; }

    /// The byte offset of the gap between two letters that is nearest to a point of the box.
    std::size_t offsetAt(Point point) const;

    /// What the letters between two byte offsets cover of the box, line by line.
    std::vector<Rect> areasOf(std::size_t from, std::size_t to) const;

private:
    template <class T>
    void changeLayout(T& field, const T& value);

    const Ref<const TextLayout>& layout() const;
    double textTop() const;
    void edit(KeyboardEvent& event);

    std::string text_;
    std::string markup_;
    TextFormat format_;
    double width_ = 100;
    double height_ = 100;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;
    std::optional<int> scrollLine_;
    bool wrap_ = false;
    bool autoSize_ = false;
    bool shrinkToFit_ = false;
    bool input_ = false;
    mutable Ref<const TextLayout> layout_;
};

}  // namespace fuselo
