#pragma once

#include <string_view>

#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace fuselo::viewer {

/// The space between any two parts of the window.
constexpr double GAP = 5;

/// Black text that grows to the right.
Ref<TextField> makeText(std::string_view text = {}, double size = 12, bool bold = false);

/// A label on a bar whose shade follows the pointer. While it is latched it stays pressed.
class ShadedBar : public Container {
public:
    enum class Shade { Normal, Hover, Pressed };

    const std::string& label() const { return text_->text(); }
    Shade shade() const { return shade_; }

protected:
    ShadedBar(std::string_view label, double textSize, bool outlined);

    bool latched() const { return latched_; }
    void setLatched(bool latched);
    Point size() const { return size_; }
    void setSize(double width, double height);

    /// As wide as its text with a gap on each side, and 20 high.
    void fitAsButton();
    virtual void onPressed() {}

    Ref<TextField> text_;

private:
    void setShade(Shade shade);
    void onMouseDown();

    Ref<Shape> bar_ = create<Shape>();
    Point size_;
    Shade shade_ = Shade::Normal;
    bool outlined_;
    bool latched_ = false;
};

/// Sends a bubbling CHANGE when a press turns it on.
class SectionButton : public ShadedBar {
public:
    explicit SectionButton(std::string_view label);

    bool toggled() const { return latched(); }
    void setToggled(bool toggled) { setLatched(toggled); }

private:
    void onPressed() override;
};

class SubmitButton : public ShadedBar {
public:
    explicit SubmitButton(std::string_view label);
};

}  // namespace fuselo::viewer
