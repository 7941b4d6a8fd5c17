/*
 * Fills two panels: one describes a font and tests a typed text against it, the other lists an
 * item's texts by locale. The base class paints the background in setSize and then calls layOut,
 * so the parts get their places only once a size is set. In the font panel the prompt is ordinary
 * text in the input field, and the focus handlers and the test compare with it to tell it from
 * typed text.
 */
#include "languagePack/Controls.h"

#include "platform/controls/SelectableText.h"
#include "platform/core/Strings.h"
#include "platform/display/Fonts.h"
#include "platform/input/InputEvents.h"

namespace fuselo::viewer {
namespace {

constexpr std::string_view PROMPT = "Type here...";
constexpr Point INPUT_SIZE{200, 20};
constexpr double INPUT_INDENT = 2;
constexpr Rgb LINE_COLOR = 0x97A0C6;

// Escapes the text first, so that a < or & in a name is shown and not read as markup.
std::string inBold(std::string_view text) {
    return concat("<b>", TextField::escapeMarkup(text), "</b>");
}

}  // namespace

void BaseControls::setSize(double width, double height) {
    background_->clear();
    background_->fillRect({0, 0, width, height}, 0xFFFFFF);
    layOut(width);
}

// Returns the field it was given, so that a member can be set in the same step. The position is
// only a start; layOut moves the fields that belong further down.
Ref<TextField> BaseControls::addText(std::string_view name, const Ref<TextField>& text) {
    text->setName(name);
    text->setPosition(GAP, GAP);
    addChild(text);
    return text;
}

FontControls::FontControls() {
    addChild(lines_);
    // Two line breaks make three lines, as many as setFont fills in. layOut measures this height,
    // and setFont does not run it again.
    properties_ = addText("properties", makeText("\n\n"));
    description_ = addText("description", makeText("Check whether the specified text can be "
                                                   "displayed using the currently selected font:"));
    description_->setWordWrap(true);
    caption_ = addText("caption", makeText("Text:", 12, true));
    result_ = addText("result", makeText("", 14, true));
    input_ = addText("input", makeText(PROMPT, 11));
    input_->setAutoSize(false);
    input_->setSize(INPUT_SIZE.x - INPUT_INDENT, INPUT_SIZE.y);
    input_->setVerticalAlign(VerticalAlign::Middle);
    input_->setInput(true);
    input_->addEventListener(Event::FOCUS_IN, {this, &FontControls::onFocusIn});
    input_->addEventListener(Event::FOCUS_OUT, {this, &FontControls::onFocusOut});
    input_->addEventListener(KeyboardEvent::KEY_DOWN, {this, &FontControls::onKey});
    submit_->addEventListener(MouseEvent::CLICK, {this, &FontControls::runTest});
    addChild(submit_);
}

void FontControls::setFont(const FontResource& font) {
    font_ = font;
    properties_->setMarkup(
        concat("Name:   ", inBold(font.name), "<br>Style:     ", inBold(font.style),
               "<br>Type:     ", inBold(font.isCompact ? "compact font format" : "plain")));
    // The verdict was for the font before, so it goes, and a typed text gives way to the prompt.
    result_->setText("");
    input_->setText(PROMPT);
}

// Works from top to bottom, as each row starts where the one above ends.
void FontControls::layOut(double width) {
    const double ruleY = properties_->y() + properties_->height() + GAP;
    description_->setY(ruleY + GAP);
    description_->setWidth(width - GAP);

    // The description wraps, so its height is right only after its width is set.
    const double rowY = description_->y() + description_->height() + GAP;
    const Rect box{caption_->x() + caption_->width() + GAP, rowY, INPUT_SIZE.x, INPUT_SIZE.y};
    // Centres the caption on the input box: a caption 16 high in a box 20 high starts 2 lower.
    caption_->setY(rowY + (box.height - caption_->height()) / 2);
    input_->setPosition(box.x + INPUT_INDENT, rowY);
    submit_->setPosition(box.right() + GAP, rowY);
    result_->setPosition(submit_->x() + submit_->width() + GAP, rowY);

    lines_->clear();
    lines_->drawLine({GAP, ruleY}, {width - GAP, ruleY}, 1, LINE_COLOR);
    lines_->strokeRect(box, 1, LINE_COLOR);
}

void FontControls::onFocusIn() {
    if (input_->text() == PROMPT) {
        input_->setText("");
    }
}

void FontControls::onFocusOut() {
    if (input_->text().empty()) {
        input_->setText(PROMPT);
        // With no text left, there is nothing the verdict could refer to.
        result_->setText("");
    }
}

void FontControls::onKey(KeyboardEvent& event) {
    if (event.keyCode == Key::ENTER) {
        // A typed character clears the verdict, which was for the text before it. Control
        // characters lie below the space and do not pass that test, so pasting is recognised by
        // its key code.
        runTest();
    } else if (event.charCode >= U' ' || (event.keyCode == 'V' && event.modifiers.ctrl)) {
        result_->setText("");
    }
}

void FontControls::runTest() {
    // The prompt counts as no text, so pressing the button on an untouched field does nothing.
    if (input_->text().empty() || input_->text() == PROMPT) {
        return;
    }
    const bool hasAll = Fonts::hasGlyphs(font_.name, input_->text());
    result_->setText(hasAll ? "YES" : "NO");
    result_->setTextColor(hasAll ? 0x0FB000 : 0xDE0037);
}

LocaleControls::LocaleControls() : text_(addText("text", create<SelectableText>())) {
    // Borrows the format of a fresh field, so that this text looks like the others made by
    // makeText.
    text_->setFormat(makeText()->format());
    text_->setAutoSize(true);
    text_->setWordWrap(true);
}

// Gives each child a line: an entry `en` with the font name Arial and the text Hi becomes "en
// [Arial]: Hi", with `en` in bold.
void LocaleControls::setData(const XmlElement& item) {
    std::string markup;
    for (const XmlElement& entry : item.children) {
        const std::string rest = concat(" [", entry.attribute("fontName"), "]: ", entry.text());
        markup += concat(inBold(entry.name), TextField::escapeMarkup(rest), "<br>");
    }
    text_->setMarkup(markup);
}

}  // namespace fuselo::viewer
