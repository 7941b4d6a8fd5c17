#pragma once

#include <string>
#include <vector>

#include "platform/display/Container.h"

namespace fuselo {

class KeyboardEvent;

/// A list of choices above everything on the stage. While it is open it takes the whole mouse: a
/// choice, a press beside it, Escape or a resize of the window closes it.
class PopupList : public Container {
public:
    struct Choice {
        /// The instance name of its row.
        std::string name;
        std::string caption;
        Handler chosen;
        bool ticked = false;
    };

    static double heightFor(std::size_t choiceCount);

    PopupList(const std::vector<Choice>& choices, double width);

    /// `placement` maps the list's own space, with the origin at its top left, to the stage.
    void open(const Matrix& placement);
    void close();

private:
    void addRow(const Choice& choice, const Rect& area);
    void onKey(KeyboardEvent& event);

    Ref<Container> panel_ = create<Container>();
    Ref<Container> backdrop_ = create<Container>();
};

}  // namespace fuselo
