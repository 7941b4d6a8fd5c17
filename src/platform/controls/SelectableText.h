#pragma once

#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace fuselo {

class MouseEvent;

/// Text that can be marked by dragging over it or with Ctrl+A, and copied with Ctrl+C. A mark holds
/// only for the text that it was made on.
class SelectableText : public TextField {
public:
    SelectableText();

    std::string selectedText() const;

protected:
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    void select(std::size_t anchor, std::size_t end);
    void onPress(MouseEvent& event);
    void onDrag(MouseEvent& event);
    void onRelease();
    void onKey(KeyboardEvent& event);

    /// Byte offsets into `markedText_`; the end may lie before the anchor.
    std::size_t anchor_ = 0;
    std::size_t end_ = 0;
    std::string markedText_;

    /// Redrawn only when the areas change, so that a resting mark costs no painting.
    Ref<Shape> mark_ = create<Shape>();
    mutable std::vector<Rect> markedAreas_;
};

}  // namespace fuselo
