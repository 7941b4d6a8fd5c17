/*
 * Makes the window's texts and its labelled bars that react to the pointer. The pointer handlers
 * end in setShade, the one place that draws a bar, and it draws a latched bar as pressed whatever
 * shade is asked for. A press reaches onPressed only while the bar is not latched. SectionButton
 * then latches itself and sends its event; to release it, someone else must call setToggled.
 */
#include "languagePack/Buttons.h"

#include <array>

#include "platform/input/InputEvents.h"

namespace fuselo::viewer {

Ref<TextField> makeText(std::string_view text, double size, bool bold) {
    auto field = create<TextField>();
    field->setFormat({.font = "Arial", .size = size, .bold = bold});
    field->setAutoSize(true);
    field->setText(text);
    return field;
}

ShadedBar::ShadedBar(std::string_view label, double textSize, bool outlined)
    : text_(makeText(label, textSize)), outlined_(outlined) {
    addChild(bar_);
    addChild(text_);
    setName(label);
    setMouseChildren(false);
    setButtonMode(true);
    const Handler rest{this, [this] { setShade(Shade::Normal); }};
    addEventListener(MouseEvent::ROLL_OVER, {this, [this] { setShade(Shade::Hover); }});
    addEventListener(MouseEvent::ROLL_OUT, {this, rest});
    addEventListener(MouseEvent::MOUSE_UP, {this, rest});
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &ShadedBar::onMouseDown});
}

void ShadedBar::setLatched(bool latched) {
    latched_ = latched;
    setButtonMode(!latched);
    // Comes after latched_ is set, because setShade turns Normal into Pressed while the bar is
    // latched.
    setShade(Shade::Normal);
}

void ShadedBar::setSize(double width, double height) {
    size_ = {width, height};
    setShade(shade_);
}

void ShadedBar::fitAsButton() {
    constexpr double EMPTY_WIDTH = 110;
    constexpr double HEIGHT = 20;
    // A text 40 wide gives a bar 50 wide.
    setSize(label().empty() ? EMPTY_WIDTH : text_->textWidth() + 2 * GAP, HEIGHT);
    text_->setPosition(GAP, (HEIGHT - text_->textHeight()) / 2);
}

void ShadedBar::setShade(Shade shade) {
    // In the order of Shade, whose value is the index.
    constexpr std::array<Rgb, 3> COLORS{0xEEF1F8, 0xFFF6A8, 0xFFD332};
    shade_ = latched_ ? Shade::Pressed : shade;
    const Rect area{0, 0, size_.x, size_.y};
    bar_->clear();
    bar_->fillRect(area, COLORS[static_cast<std::size_t>(shade_)]);
    if (outlined_) {
        // The line is one pixel wide and centred on its path, so the path lies half a pixel inside
        // to keep the outline within the bar.
        bar_->strokeRect(area.inflated(-0.5), 1, 0x97A0C6);
    }
}

void ShadedBar::onMouseDown() {
    if (!latched_) {
        setShade(Shade::Pressed);
        onPressed();
    }
}

SectionButton::SectionButton(std::string_view label) : ShadedBar(label, 12, true) {
    fitAsButton();
}

void SectionButton::onPressed() {
    // Latches before the event goes out, so that listeners already find the button toggled.
    setToggled(true);
    dispatchEvent(Event(Event::CHANGE, true));
}

SubmitButton::SubmitButton(std::string_view label) : ShadedBar(label, 10, true) {
    fitAsButton();
}

}  // namespace fuselo::viewer
