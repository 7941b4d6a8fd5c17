/*
 * Shows one of two sections, fonts or translations, and ties each section's button, list and panel
 * together. A press on a button sends CHANGE, which leads to switchTo; a choice in a list sends
 * SELECT, which leads to showSelection, and that fills the panel. Every frame, scroll moves the
 * list of ids according to the pointer, and layOut fits the parts to the stage whenever it is
 * resized.
 */
#include "languagePack/LanguagePackViewer.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "platform/services/Settings.h"

namespace fuselo::viewer {
namespace {

constexpr double LEFT = 2 * GAP;
constexpr double TITLE_Y = 35;
constexpr double CONTENT_Y = 55;

/// The part of the window through which the list of ids shows.
constexpr Rect ID_WINDOW{15, 60, 275, 365};

constexpr double SCROLL_ZONE_X = 650;
constexpr double SCROLL_BACK_ABOVE_Y = 50;
constexpr double SCROLL_ON_BELOW_Y = 300;
// Applied once a frame, so 60 frames move the list by 300 pixels.
constexpr double SCROLL_PIXELS = 5;

}  // namespace

// The sections share the two panels held in fontControls_ and localeControls_. The class must
// declare those before the sections, since members are set up in that order.
LanguagePackViewer::LanguagePackViewer(const LocalizationPack& pack)
    : footer_(makeText(theSettings().child("branding").attribute("copyright"), 10)),
      fonts_{create<SectionButton>("Fonts"),
             create<FontList>(pack.getFonts()),
             fontControls_,
             200,
             "Embedded Fonts:",
             "Font Properties:"},
      translations_{create<SectionButton>("Translations"),
                    create<LocaleList>(pack.translation()),
                    localeControls_,
                    300,
                    "String IDs:",
                    "Translations:"} {
    addChild(background_);
    fonts_.list->setName("fontList");
    fontControls_->setName("fontControls");
    translations_.list->setName("localeList");
    localeControls_->setName("localeControls");
    footer_->setName("footer");
    addSection(fonts_, LEFT);
    addSection(translations_, LEFT + fonts_.button->width() + GAP);
    listTitle_->setPosition(LEFT, TITLE_Y);
    for (const auto& text : {listTitle_, panelTitle_, footer_}) {
        addChild(text);
    }
    switchTo(fonts_);

    // Limits the list to a fixed area. scroll() changes only the list's own position, so the ids
    // pass behind this window.
    const auto window = create<Shape>();
    window->fillRect(ID_WINDOW, 0);
    translations_.list->setMask(window);

    addEventListener(Event::ENTER_FRAME, {this, &LanguagePackViewer::scroll});
    theStage().addEventListener(Event::RESIZE, {this, &LanguagePackViewer::layOut});
    // The listener covers only later changes of size, so the first layout is asked for here.
    layOut();
}

// The listeners keep a reference to the section, so it must be a member and not a temporary. A
// panel starts right of its list: for a list 200 wide, at 10 + 200 + 5 = 215.
void LanguagePackViewer::addSection(const Section& section, double buttonX) {
    section.button->setPosition(buttonX, 2 * GAP);
    section.list->setPosition(LEFT, CONTENT_Y);
    section.panel->setPosition(LEFT + section.listWidth + GAP, CONTENT_Y);
    section.button->addEventListener(Event::CHANGE,
                                     {this, [this, &section] { switchTo(section); }});
    section.list->addEventListener(BaseSelector::SELECT,
                                   {this, [this, &section] { showSelection(section); }});
    addChild(section.button);
    addChild(section.list);
    addChild(section.panel);
}

void LanguagePackViewer::switchTo(const Section& section) {
    for (const Section* each : {&fonts_, &translations_}) {
        // A pressed button latches only itself; this releases the other. setToggled sends no
        // event, so switchTo is not called again from here.
        each->button->setToggled(each == &section);
        each->list->setVisible(each == &section);
        each->panel->setVisible(each == &section);
    }
    // Each switch goes back to the first entry and shows it at once.
    section.list->setSelectedIndex(0);
    showSelection(section);
    listTitle_->setText(section.listTitle);
    panelTitle_->setText(section.panelTitle);
    panelTitle_->setPosition(section.panel->x(), TITLE_Y);
}

// The type of the entry decides which panel is filled. Without a selected entry both casts give
// null, and the panels keep what they show.
void LanguagePackViewer::showSelection(const Section& section) {
    const BaseSelector* entry = section.list->selectedItem();
    if (const auto* font = dynamic_cast<const FontSelector*>(entry)) {
        fontControls_->setFont(font->font);
    } else if (const auto* item = dynamic_cast<const LocaleStringSelector*>(entry)) {
        localeControls_->setData(item->data);
    }
}

void LanguagePackViewer::scroll() {
    const Point pointer = theInput().pointer();
    BaseList& list = *translations_.list;
    // Right of x 650, a pointer below y 300 moves the list up, which brings later ids into view,
    // and one above y 50 moves it back. Between the two heights it rests.
    if (pointer.x > SCROLL_ZONE_X && pointer.y > SCROLL_ON_BELOW_Y) {
        list.setY(list.y() - SCROLL_PIXELS);
    } else if (pointer.x > SCROLL_ZONE_X && pointer.y < SCROLL_BACK_ABOVE_Y) {
        list.setY(list.y() + SCROLL_PIXELS);
    }
}

void LanguagePackViewer::layOut() {
    const Rect area{GAP, GAP, theStage().stageWidth() - 2 * GAP,
                    theStage().stageHeight() - 2 * GAP};
    background_->clear();
    background_->fillRect(area, 0xD5DCEC);
    // Keeps the footer from rising above the top of the content in a low window. On a stage 600
    // high, with a footer 15 high, it stands at 595 - 5 - 15 = 575, which leaves 515 for the lists
    // and panels.
    footer_->setPosition(LEFT, std::max(CONTENT_Y, area.bottom() - GAP - footer_->height()));

    const double height = std::max(0.0, footer_->y() - GAP - CONTENT_Y);
    for (const Section* section : {&fonts_, &translations_}) {
        section->list->setSize(section->listWidth, height);
        // At least 10 wide, so that the locale panel, which takes off a gap on both sides, does
        // not get a negative text width.
        section->panel->setSize(std::max(2 * GAP, area.right() - GAP - section->panel->x()),
                                height);
    }
}

}  // namespace fuselo::viewer
