/*
 * Keeps labels in the player's language. On init a clip listens for a change of locale and updates
 * at once; each change then runs updateText again until the clip leaves the stage. One kind of
 * clip writes the table's text into a single field and shrinks it to fit. The other picks a frame
 * drawn for the locale and touches its text only where no such frame exists or the table's font is
 * needed.
 */
#include "shell/localization/NewTransText.h"

#include <algorithm>

#include "platform/core/Strings.h"
#include "platform/display/TextField.h"
#include "platform/services/VexaGamesServices.h"
#include "shell/localization/BrandingManager.h"

namespace fuselo {
namespace {

constexpr std::string_view OTHER_LOCALES = "ot-OT";
constexpr double MIN_SIZE = 1;

BrandingManager& kit() {
    return BrandingManager::getInstance();
}

/// Russian and Turkish are set in the table's font, and their large labels a little smaller.
bool usesTableFont(std::string_view locale) {
    return contains(locale, "ru") || contains(locale, "tr");
}

// Only sizes from largeSize up lose four points: with a limit of 20, a size of 24 becomes 20 and
// 18 stays.
TextFormat inTableFont(TextFormat format, const LocalizedString& text, double largeSize) {
    constexpr double SIZE_STEP = 4;
    format.font = text.fontName;
    format.bold = text.bold;
    format.italic = text.italic;
    format.underline = text.underline;
    if (format.size >= largeSize) {
        format.size -= SIZE_STEP;
    }
    return format;
}

/// The locale whose frame serves for one that has none of its own.
std::string relativeOf(const std::string& locale) {
    if (contains(locale, "pt")) {
        return "pt-BR";
    }
    if (contains(locale, "es")) {
        return "es-ES";
    }
    const std::string language = locale.substr(0, locale.find('-'));
    return language == "en" ? "en-US" : language + "-" + toUpper(language);
}

}  // namespace

// The first updateText runs from here, so a subclass must have set up what its updateText reads
// before it calls this.
void TranslatedClip::init() {
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &TranslatedClip::stopFollowing});
    kit().addEventListener(VexaGamesServices::LOCALE_CHANGED, {this, &TranslatedClip::updateText});
    updateText();
}

std::optional<LocalizedString> TranslatedClip::translation(std::string_view id) const {
    return kit().getLocalizedObject(id);
}

void TranslatedClip::stopFollowing() {
    removeEventListener(Event::REMOVED_FROM_STAGE, {this, &TranslatedClip::stopFollowing});
    kit().removeEventListenersOf(this);
}

// The box and the format are noted before the first update changes them. Without a field the base
// init is not called, so updateText can use field_ unchecked.
void NewTransText::init() {
    field_ = childAs<TextField>(0);
    if (field_) {
        box_ = {field_->x(), field_->y(), field_->width(), field_->height()};
        drawnFormat_ = field_->format();
        TranslatedClip::init();
    }
}

// May be called before init: the drawn text is then filled in directly, and later updates use the
// stored value. Once init has run, the text is also taken afresh from the table.
void NewTransText::fillIn(std::vector<std::string> placeholders, std::string value) {
    placeholders_ = std::move(placeholders);
    value_ = std::move(value);
    if (const auto field = childAs<TextField>(0)) {
        field->setText(filledIn(field->text()));
    }
    if (field_) {
        updateText();
    }
}

// The order of the list decides, not the place in the text: with "%1" before "X" in the list, "X
// of %1" and the value "5" give "X of 5". One occurrence is replaced.
std::string NewTransText::filledIn(std::string text) const {
    for (const std::string& placeholder : placeholders_) {
        if (const auto place = text.find(placeholder); place != std::string::npos) {
            return text.replace(place, placeholder.size(), value_);
        }
    }
    return text;
}

void NewTransText::updateText() {
    const std::optional<LocalizedString> text = translation(field_->name());
    if (!text) {
        return;
    }
    // Starts from the drawn format, so that shrinking for one language does not carry over to the
    // next.
    TextFormat format = usesTableFont(kit().getCurrentLanguage())
                            ? inTableFont(drawnFormat_, *text, 20)
                            : drawnFormat_;
    field_->setFormat(format);
    field_->setText(filledIn(text->value));

    const double scale = std::min(field_->scaleX(), field_->scaleY());
    // Goes down a point at a time; the lower bound ends the loop even if the text never fits.
    while (field_->textWidth() * scale > box_.width && format.size > MIN_SIZE) {
        format.size = std::max(MIN_SIZE, format.size - 1);
        field_->setFormat(format);
    }
    // A field that aligns its text itself has nothing left to centre.
    if (field_->verticalAlign() == VerticalAlign::Top) {
        field_->setY(box_.y + (box_.height - field_->textHeight() * scale) / 2);
    }
}

void NewTransText_v2::symbolBuilt() {
    gotoAndStop(1);
    TranslatedClip::symbolBuilt();
}

// The frame must be chosen first, because replaceText works on the field of the frame now shown.
// Without its own frame "es-MX" uses "es-ES"; if that is absent too, it uses "ot-OT" and the
// table's text.
void NewTransText_v2::updateText() {
    const std::string locale = kit().getCurrentLanguage();
    const std::string label = hasLabel(locale) ? locale : relativeOf(locale);
    if (hasLabel(label)) {
        gotoAndStop(label);
    } else if (hasLabel(OTHER_LOCALES)) {
        gotoAndStop(OTHER_LOCALES);
    }
    if (!hasLabel(label) || usesTableFont(locale)) {
        replaceText();
    }
}

void NewTransText_v2::replaceText() {
    const Ref<TextField> field = childAs<TextField>(0);
    std::optional<LocalizedString> text = translation(symbolName());
    if (!field || !text) {
        return;
    }
    // Line breaks are dropped from the drawn text before comparing, so a label broken by hand over
    // two lines still counts as the same.
    if (!fuselo::contains(replaceAll(replaceAll(field->text(), "\r", ""), "\n", ""), text->value)) {
        field->setText(text->value);
    }
    // A single blank is set as it stands, in the font that was drawn.
    if (usesTableFont(currentFrameLabel()) && text->value != " ") {
        if (text->fontName.empty()) {
            text->fontName = "game arial";
        }
        field->setFormat(inTableFont(field->format(), *text, 19));
        // Set again, since the check above may have left the drawn text in place.
        field->setText(text->value);
    }
}

}  // namespace fuselo
