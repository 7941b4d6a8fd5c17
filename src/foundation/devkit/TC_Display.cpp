/*
 * Draws the debug console and handles its mouse and key input. The constructor builds both the
 * panel and the small bar, and just one of them is a child at a time; that is how folding works.
 * Scrolling and tab clicks change the tab's `showLine` or the current id and then call `refresh`,
 * which redraws text and scroll bar from the tab. The tabs belong to the caller and must outlive
 * this object. `destroy` has to be called to end the timer and the stage listener.
 */
#include "foundation/devkit/TC_Display.h"

#include <algorithm>
#include <array>

#include "foundation/devkit/TC.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"

namespace fuselo {
namespace {

constexpr double BG_ALPHA = 0.5;
constexpr double TITLE_HEIGHT = 20;
constexpr double TAB_TITLE_HEIGHT = 20;
constexpr double MAX_TAB_WIDTH = 80;
constexpr double SMALL_MC_POS_Y = -20;
constexpr double SCROLL_BAR_WIDTH = 15;
constexpr double KEEP_ON_TOP_MILLISECONDS = 1000;
constexpr Rgb PANEL_COLOR = 0x333333;

// Tabs 0 and 1 share the first colour, and the colours repeat after ten: tab 11 gives index 10 %
// 10 = 0. The text is escaped so that a message containing markup is not read as tags.
std::string colored(std::string_view text, int tabId) {
    constexpr std::array<std::string_view, 10> COLORS{"#EFEFEF", "#33FF00", "#00CCFF", "#FF9900",
                                                      "#FF66FF", "#99CC99", "#CCFFCC", "#FFFFCC",
                                                      "#FF3399", "#6666CC"};
    const auto index = static_cast<std::size_t>(std::max(0, tabId - 1)) % COLORS.size();
    return concat("<font color=\"", COLORS[index], "\">", TextField::escapeMarkup(text), "</font>");
}

Ref<TextField> makeText(double width, double height) {
    auto field = create<TextField>();
    field->setFormat({.font = TC::defaultFont(), .size = 12, .outlineWidth = 2});
    field->setSize(width, height);
    return field;
}

Ref<Container> makeBar(std::string_view name, const Rect& area, Rgb fill, double alpha,
                       const std::string& markup) {
    const auto ground = create<Shape>();
    ground->fillRect({0, 0, area.width, area.height}, fill, alpha);
    const auto caption = makeText(area.width, area.height);
    caption->setVerticalAlign(VerticalAlign::Middle);
    // Keeps the caption from taking mouse events meant for the bar beneath it.
    caption->setMouseEnabled(false);
    caption->setMarkup(markup);

    auto bar = create<Container>();
    bar->setName(name);
    bar->setPosition(area.topLeft());
    bar->addChild(ground);
    bar->addChild(caption);
    return bar;
}

}  // namespace

TC_Display::TC_Display(std::deque<TC_Tab>& tabs, Point size, bool open) : tabs_(tabs), size_(size) {
    setName("console");
    panel_->setName("panel");
    buildTitleBar();
    buildBody();
    tabRow_->setName("tabs");
    panel_->addChild(tabRow_);

    smallBar_ = makeBar("smallBar", {0, SMALL_MC_POS_Y, size.x / 2, TITLE_HEIGHT}, 0xAAB3FF,
                        BG_ALPHA, colored("Debug", 0));
    smallBar_->addEventListener(MouseEvent::DOUBLE_CLICK, {this, &TC_Display::toggle});
    addChild(open ? panel_ : smallBar_);

    theStage().addEventListener(KeyboardEvent::KEY_DOWN, {this, &TC_Display::onKey});
    // Siblings added later would cover the console, so it is raised again at each tick and not
    // only when a message arrives.
    keepOnTop_ = setInterval(KEEP_ON_TOP_MILLISECONDS, {this, &TC_Display::raise});
    refresh();
}

void TC_Display::buildTitleBar() {
    const auto title = makeBar("title", {0, 0, size_.x, TITLE_HEIGHT}, PANEL_COLOR, BG_ALPHA,
                               colored("Debug ('ctrl/shift + d' open or close it)", 0));
    // The title is the handle, but the whole panel is dragged.
    title->addEventListener(MouseEvent::MOUSE_DOWN,
                            {this, [this] { theInput().startDrag(panel_); }});
    title->addEventListener(MouseEvent::MOUSE_UP, {this, [] { theInput().stopDrag(); }});
    title->addEventListener(MouseEvent::DOUBLE_CLICK, {this, &TC_Display::toggle});
    panel_->addChild(title);

    const auto cross = create<Shape>();
    cross->drawLine({6, 6}, {12, 12}, 2, 0x222222);
    cross->drawLine({12, 6}, {6, 12}, 2, 0x222222);
    const auto close = makeBar("close", {size_.x - 19, 1, 18, 18}, 0xCCCCCC, 1, "");
    close->addChild(cross);
    close->addEventListener(MouseEvent::CLICK, {this, &TC_Display::toggle});
    panel_->addChild(close);
}

void TC_Display::buildBody() {
    const double top = TITLE_HEIGHT + TAB_TITLE_HEIGHT;
    const double height = size_.y - top;
    const auto body = makeBar("body", {0, top, size_.x, height}, PANEL_COLOR, BG_ALPHA, "");
    body->addEventListener(MouseEvent::MOUSE_WHEEL, {this, &TC_Display::onWheel});
    panel_->addChild(body);

    text_ = makeText(size_.x - SCROLL_BAR_WIDTH, height);
    text_->setName("text");
    text_->setWordWrap(true);
    // A sample letter, set only to measure one line. A height of 200 with lines of 16 gives 12
    // whole lines, and a body too low for one line still counts as 1.
    text_->setText("X");
    visibleLines_ = std::max(1, static_cast<int>(height / text_->textHeight()));
    body->addChild(text_);

    scrollBar_ = create<ScrollBar>(SCROLL_BAR_WIDTH, height);
    scrollBar_->setName("scrollBar");
    scrollBar_->setX(size_.x - SCROLL_BAR_WIDTH);
    // The bar's value is the first line in view, while `scrollTo` expects the last.
    scrollBar_->addEventListener(Event::CHANGE,
                                 {this, [this] { scrollTo(scrollBar_->value() + visibleLines_); }});
    body->addChild(scrollBar_);
}

void TC_Display::layOutTabs() {
    tabRow_->removeChildren();
    // Tabs shrink to fit the row: ten tabs on a width of 600 get 60 each, while six would get 100
    // and are held to 80.
    const double width = std::min(MAX_TAB_WIDTH, size_.x / static_cast<double>(tabs_.size()));
    for (const TC_Tab& tab : tabs_) {
        const auto title =
            makeBar(tab.name, {width * tab.id, TITLE_HEIGHT, width, TAB_TITLE_HEIGHT},
                    tab.id % 2 == 1 ? 0x999999 : 0xCCCCCC, 1, colored(tab.name, tab.id));
        title->addEventListener(MouseEvent::CLICK, {this, [this, id = tab.id] { select(id); }});
        tabRow_->addChild(title);
    }
}

// Does nothing while folded; `toggle` calls it after unfolding, which catches up on what was
// recorded meanwhile. The tab row is rebuilt only when the number of tabs has changed.
void TC_Display::refresh() {
    if (!panel_->parent()) {
        return;
    }
    if (tabRow_->numChildren() != std::ssize(tabs_)) {
        layOutTabs();
    }
    const TC_Tab& tab = current();
    // With `showLine` 50 and 12 visible lines, this draws the indices 38 to 49.
    const int first = std::max(0, tab.showLine - visibleLines_);
    std::string markup;
    for (int index = first; index < tab.showLine; ++index) {
        const TC_Tab::Line& line = tab.lines[static_cast<std::size_t>(index)];
        markup += (index > first ? "<br>" : "") + colored(line.text, line.tabId);
    }
    text_->setMarkup(markup);
    // Wrapped lines take more room than there is; the last must show, except at the very top.
    text_->setScrollLine(first == 0 && !tab.isAutoUpdate ? 1 : text_->maxScrollLine());

    // The part of the lines that fits in view, such as 12 of 48 for 0.25. An empty tab counts as
    // fully visible, which avoids dividing by zero.
    const double share = tab.length() == 0 ? 1 : static_cast<double>(visibleLines_) / tab.length();
    scrollBar_->setRange(tab.length() - visibleLines_, visibleLines_, share);
    scrollBar_->setValue(first);
}

void TC_Display::raise() {
    if (parent() && parent()->children().back().get() != this) {
        parent()->addChild(this);
    }
}

// The open state must be read before the children are removed, since it is told by the panel's
// parent.
void TC_Display::toggle() {
    const bool wasOpen = panel_->parent() != nullptr;
    removeChildren();
    addChild(wasOpen ? smallBar_ : panel_);
    refresh();
}

// A click on the tab already selected jumps to its newest line, which also makes it follow new
// lines again.
void TC_Display::select(int tabId) {
    if (std::exchange(currentId_, tabId) == tabId) {
        scrollTo(current().length());
    } else {
        refresh();
    }
}

// With 50 lines and 12 visible, 5 becomes 12 and 70 becomes 50. The tab's length is applied last,
// so a tab of 3 lines yields 3 and never an index past the end. Reaching the last line turns
// following on, and leaving it turns following off.
void TC_Display::scrollTo(int lastLine) {
    TC_Tab& tab = current();
    tab.showLine = std::min(std::max(lastLine, visibleLines_), tab.length());
    tab.isAutoUpdate = tab.showLine == tab.length();
    refresh();
}

void TC_Display::onKey(KeyboardEvent& event) {
    if (event.keyCode == 'D' && (event.modifiers.ctrl || event.modifiers.shift)) {
        toggle();
    }
}

void TC_Display::onWheel(MouseEvent& event) {
    scrollTo(current().showLine - event.delta);
}

void TC_Display::destroy() {
    keepOnTop_.cancel();
    theStage().removeEventListenersOf(this);
    removeChildren();
    removeFromParent();
}

}  // namespace fuselo
