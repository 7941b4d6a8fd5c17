#pragma once

#include <deque>

#include "foundation/IDestroyable.h"
#include "foundation/devkit/TC_Tab.h"
#include "platform/controls/ScrollBar.h"
#include "platform/core/Time.h"
#include "platform/display/TextField.h"

namespace fuselo {

class KeyboardEvent;

/// The debug console's panel: a title bar to drag it by, a row of tabs, and the lines of one of
/// them. Folded, it is a small bar above the layer's top edge. It keeps itself above its siblings.
class TC_Display : public Container, public IDestroyable {
public:
    TC_Display(std::deque<TC_Tab>& tabs, Point size, bool open);

    /// Shows what the tabs hold now.
    void refresh();
    void raise();
    void destroy() override;

private:
    void buildTitleBar();
    void buildBody();
    void layOutTabs();
    void toggle();
    void select(int tabId);
    void scrollTo(int lastLine);
    void onKey(KeyboardEvent& event);
    void onWheel(MouseEvent& event);
    TC_Tab& current() { return tabs_[static_cast<std::size_t>(currentId_)]; }

    std::deque<TC_Tab>& tabs_;
    Point size_;
    int currentId_ = 0;
    int visibleLines_ = 1;
    Ref<Container> panel_ = create<Container>();
    Ref<Container> tabRow_ = create<Container>();
    Ref<Container> smallBar_;
    Ref<TextField> text_;
    Ref<ScrollBar> scrollBar_;
    Timer keepOnTop_;
};

}  // namespace fuselo
