/*
 * Draws a button with the current language's name and opens a list with one choice for each entry
 * of LANGUAGES. A choice goes to the brand system, and its LOCALE_CHANGED comes back to `redraw`,
 * so the click itself changes no text here. Hovering ends in `redraw` too, which builds the plate
 * and the label anew from the state of the moment.
 */
#include "platform/services/LanguageSelector.h"

#include "platform/controls/Look.h"
#include "platform/controls/PopupList.h"
#include "platform/input/InputEvents.h"
#include "platform/services/Languages.h"
#include "platform/services/VexaGamesServices.h"

namespace fuselo {
namespace {

constexpr double LIST_GAP = 4;

BrandSystem& brand() {
    return VexaGamesServices::getInstance().brandSystem();
}

void drawChevron(Shape& shape, Point center) {
    shape.drawLine(center + Point{-4, -2}, center + Point{0, 2}, 2.2, look::INK);
    shape.drawLine(center + Point{0, 2}, center + Point{4, -2}, 2.2, look::INK);
}

}  // namespace

LanguageSelector::LanguageSelector() {
    setSymbolName(BrandSystem::LANGUAGE_SELECTOR);
    setButtonMode(true);
    setMouseChildren(false);
    addEventListener(MouseEvent::ROLL_OVER, {this, [this] { setHovered(true); }});
    addEventListener(MouseEvent::ROLL_OUT, {this, [this] { setHovered(false); }});
    addEventListener(MouseEvent::CLICK, {this, &LanguageSelector::openList});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &LanguageSelector::closeList});
    VexaGamesServices::getInstance().connection.addEventListener(VexaGamesServices::LOCALE_CHANGED,
                                                                 {this, &LanguageSelector::redraw});
    redraw();
}

void LanguageSelector::redraw() {
    // 21 / 2 - 1 = 9.5. The chevron sits on that line, and the label's box, 19 high, is centred on
    // it.
    constexpr double MIDDLE = HEIGHT / 2 - 1;
    const auto plate = create<Shape>();
    look::drawPlate(*plate, {0, 0, WIDTH, HEIGHT}, hovered_ ? look::WHITE : look::CREAM);
    drawChevron(*plate, {WIDTH - 13, MIDDLE});
    // Without this each hover would stack another plate and label on the old ones.
    removeChildren();
    addChild(plate);
    addChild(look::makeLabel(nearestLanguage(brand().getCurrentLanguage()).ownName,
                             {10, 0, WIDTH - 32, 2 * MIDDLE}, 11.5));
}

void LanguageSelector::setHovered(bool hovered) {
    hovered_ = hovered;
    redraw();
}

void LanguageSelector::openList() {
    const std::string_view current = nearestLanguage(brand().getCurrentLanguage()).code;
    std::vector<PopupList::Choice> choices;
    for (const Language& language : LANGUAGES) {
        // The captured code is a view into the constant table, so it stays valid after this method
        // has returned.
        const Handler choose{this, [code = language.code] { brand().setLanguage(code); }};
        choices.push_back({std::string(language.code), std::string(language.ownName), choose,
                           language.code == current});
    }
    // Downwards the list starts at 21 + 4 = 25. For every other direction it starts its own height
    // and the gap above the button.
    const double top =
        direction == "down" ? HEIGHT + LIST_GAP : -PopupList::heightFor(choices.size()) - LIST_GAP;
    const auto list = create<PopupList>(choices, WIDTH);
    // The shift is applied before the button's matrix, so the gap scales with the button.
    list->open(Matrix::translation(0, top).then(globalMatrix()));
    list_ = list;
}

void LanguageSelector::closeList() {
    // The reference is weak: a list that is already gone is passed over.
    if (list_) {
        list_->close();
    }
}

}  // namespace fuselo
