#pragma once

#include <string>

#include "platform/display/Clip.h"

namespace fuselo {

class PopupList;

/// A button that names the current language and drops down a list of them all.
class LanguageSelector : public Clip {
public:
    static constexpr double WIDTH = 151;
    static constexpr double HEIGHT = 21;

    LanguageSelector();

    /// Where the list opens: "up" or "down".
    std::string direction = "up";

private:
    void redraw();
    void setHovered(bool hovered);
    void openList();
    void closeList();

    Weak<PopupList> list_;
    bool hovered_ = false;
};

}  // namespace fuselo
