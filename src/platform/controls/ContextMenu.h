#pragma once

#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace fuselo {

class MouseEvent;

struct ContextMenuItem {
    std::string caption;
    Handler selected;
};

/// The menu that the secondary button opens over a display object and its children.
class ContextMenu : public Object {
public:
    /// Null is an `ArgumentError`.
    void attachTo(AnyDisplay object);
    void detach();

    std::vector<ContextMenuItem> customItems;

private:
    void open(MouseEvent& event);

    Weak<DisplayObject> object_;
};

}  // namespace fuselo
