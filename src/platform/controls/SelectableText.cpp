/*
 * Keeps a mark as two offsets and a copy of the text they were made on. Presses, drags and Ctrl+A
 * set it through `select()`, and both copying and painting read it through `selectedText()`, which
 * is empty once the text has changed.
 */
#include "platform/controls/SelectableText.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/host/Host.h"
#include "platform/input/InputEvents.h"

namespace fuselo {

namespace {

constexpr Rgb MARK_COLOR = 0xB5D5FF;

}  // namespace

SelectableText::SelectableText() {
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &SelectableText::onPress});
    addEventListener(KeyboardEvent::KEY_DOWN, {this, &SelectableText::onKey});
}

std::string SelectableText::selectedText() const {
    const auto [from, to] = std::minmax(anchor_, end_);
    // An anchor of 7 and an end of 3 give the four bytes from 3. The comparison also keeps old
    // offsets away from a shorter text, where `substr` could throw.
    return text() == markedText_ ? text().substr(from, to - from) : std::string();
}

void SelectableText::select(std::size_t anchor, std::size_t end) {
    markedText_ = text();
    // A drag passes the anchor of its press, which may lie past the end if the text has become
    // shorter since.
    anchor_ = std::min(anchor, markedText_.size());
    end_ = end;
    DisplayChanges::note();
}

void SelectableText::onPress(MouseEvent& event) {
    const std::size_t offset = offsetAt(globalToLocal(event.stagePoint));
    // An empty mark at the pressed place replaces the old one and sets the anchor for the drag.
    select(offset, offset);
    theStage().addEventListener(MouseEvent::MOUSE_MOVE, {this, &SelectableText::onDrag});
    theStage().addEventListener(MouseEvent::MOUSE_UP, {this, &SelectableText::onRelease});
}

void SelectableText::onDrag(MouseEvent& event) {
    select(anchor_, offsetAt(globalToLocal(event.stagePoint)));
}

void SelectableText::onRelease() {
    theStage().removeEventListenersOf(this);
}

void SelectableText::onKey(KeyboardEvent& event) {
    if (!event.modifiers.ctrl) {
        return;
    }
    if (event.keyCode == 'A') {
        select(0, text().size());
    } else if (event.keyCode == 'C' && !selectedText().empty()) {
        theHost().setClipboardText(selectedText());
    }
}

void SelectableText::drawContent(DrawList& list, const DrawState& state) const {
    const std::size_t from = std::min(anchor_, end_);
    // For a changed text the range is empty, as `selectedText()` is.
    if (auto areas = areasOf(from, from + selectedText().size()); areas != markedAreas_) {
        markedAreas_ = std::move(areas);
        mark_->clear();
        for (const Rect& area : markedAreas_) {
            mark_->fillRect(area, MARK_COLOR);
        }
    }
    // Drawn before the text, so that the mark lies behind the letters.
    mark_->drawInOwnSpace(list, state);
    TextField::drawContent(list, state);
}

}  // namespace fuselo
