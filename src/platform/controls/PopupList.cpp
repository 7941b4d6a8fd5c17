/*
 * Shows rows of choices on the stage over an invisible backdrop. The constructor builds the panel
 * once, while `open()` makes the backdrop to fit the stage and listens there for a resize and for
 * keys. Each way of closing ends in `close()`, which undoes both.
 */
#include "platform/controls/PopupList.h"

#include "platform/controls/Look.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"

namespace fuselo {
namespace {

constexpr double ROW_HEIGHT = 21;
constexpr double PADDING = 5;
constexpr double TEXT_INDENT = 20;
constexpr double TEXT_SIZE = 11.5;

}  // namespace

// Static, so that a caller can place the list before creating it. Three choices take 3 * 21 + 10 +
// 2 = 75.
double PopupList::heightFor(std::size_t choiceCount) {
    return static_cast<double>(choiceCount) * ROW_HEIGHT + 2 * PADDING + 2;
}

PopupList::PopupList(const std::vector<Choice>& choices, double width) {
    const auto plate = create<Shape>();
    look::drawPlate(*plate, {0, 0, width, heightFor(choices.size())}, look::CREAM);
    panel_->addChild(plate);
    Rect row{PADDING, PADDING, width - 2 * PADDING, ROW_HEIGHT};
    for (const Choice& choice : choices) {
        addRow(choice, row);
        row.y += ROW_HEIGHT;
    }
    backdrop_->addEventListener(MouseEvent::MOUSE_DOWN, {this, &PopupList::close});
}

void PopupList::addRow(const Choice& choice, const Rect& area) {
    const auto highlight = create<Shape>();
    highlight->fillRect({0, 0, area.width, area.height}, look::YELLOW, 1, 6);
    // The highlight is painted once and then only shown or hidden through its alpha. It is added
    // before the label, so the text stays on top.
    highlight->setAlpha(0);

    const auto row = create<Container>();
    row->setName(choice.name);
    row->setPosition(area.topLeft());
    row->setButtonMode(true);
    row->addChild(highlight);
    row->addChild(look::makeLabel(
        choice.caption, {TEXT_INDENT, 0, area.width - TEXT_INDENT, area.height}, TEXT_SIZE));
    if (choice.ticked) {
        const auto tick = create<Shape>();
        // The tick lies between 5 and 15, within the indent that the label leaves free.
        tick->drawLine({5, 11}, {8.5, 14.5}, 2.6, look::GREEN);
        tick->drawLine({8.5, 14.5}, {15, 6.5}, 2.6, look::GREEN);
        row->addChild(tick);
    }
    row->addEventListener(MouseEvent::ROLL_OVER, {this, [highlight] { highlight->setAlpha(1); }});
    row->addEventListener(MouseEvent::ROLL_OUT, {this, [highlight] { highlight->setAlpha(0); }});
    // Closing first lets the handler open another list or change the stage. `close()` may drop the
    // last reference to this list, but the `Callback` holds the owner and the captured handler
    // until the call ends.
    const auto choose = [this, chosen = choice.chosen] {
        close();
        chosen();
    };
    row->addEventListener(MouseEvent::CLICK, {this, choose});
    panel_->addChild(row);
}

void PopupList::open(const Matrix& placement) {
    Stage& stage = theStage();
    const auto cover = create<Shape>();
    cover->fillRect(
        {0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())},
        look::INK, 0);
    // Drops the cover of an earlier opening, whose size may no longer fit.
    backdrop_->removeChildren();
    backdrop_->addChild(cover);
    panel_->setMatrix(placement);
    // The backdrop goes below the panel, so that it gets only the presses beside the rows.
    addChild(backdrop_);
    addChild(panel_);
    stage.addChild(this);
    stage.addEventListener(Event::RESIZE, {this, &PopupList::close});
    stage.addEventListener(KeyboardEvent::KEY_DOWN, {this, &PopupList::onKey});
}

void PopupList::close() {
    // Must come first, as leaving the parent may free this list.
    theStage().removeEventListenersOf(this);
    removeFromParent();
}

void PopupList::onKey(KeyboardEvent& event) {
    if (event.keyCode == Key::ESCAPE) {
        close();
    }
}

}  // namespace fuselo
