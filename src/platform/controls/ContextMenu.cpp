/*
 * Opens a `PopupList` at the pointer for the one object that the menu is attached to. The choices
 * are built from `customItems` at each opening, so changes to the items show the next time.
 */
#include "platform/controls/ContextMenu.h"

#include <algorithm>

#include "platform/controls/PopupList.h"
#include "platform/core/Error.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"

namespace fuselo {

void ContextMenu::attachTo(AnyDisplay object) {
    if (!object.object) {
        throw ArgumentError("a context menu needs an object to belong to");
    }
    detach();
    object_ = object.object;
    object_->addEventListener(MouseEvent::CONTEXT_MENU, {this, &ContextMenu::open});
}

void ContextMenu::detach() {
    if (object_) {
        object_->removeEventListenersOf(this);
    }
    object_ = nullptr;
}

void ContextMenu::open(MouseEvent& event) {
    constexpr double WIDTH = 260;
    // Without items the event travels on, so that a menu further up can answer it.
    if (customItems.empty()) {
        return;
    }
    event.stopPropagation();
    std::vector<PopupList::Choice> choices;
    for (const ContextMenuItem& item : customItems) {
        choices.push_back({"contextMenuItem", item.caption, item.selected});
    }
    const double right = theStage().stageWidth() - WIDTH;
    // The list is kept inside the stage: at a stage width of 800, a press at 700 opens it at 540.
    // The outer `max` lets a list larger than the stage start at 0.
    const double bottom = theStage().stageHeight() - PopupList::heightFor(choices.size());
    create<PopupList>(choices, WIDTH)
        ->open(Matrix::translation(std::max(0.0, std::min(event.stagePoint.x, right)),
                                   std::max(0.0, std::min(event.stagePoint.y, bottom))));
}

}  // namespace fuselo
