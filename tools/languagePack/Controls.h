#pragma once

#include "languagePack/Buttons.h"
#include "shell/LocalizationPack.h"

namespace fuselo {
class KeyboardEvent;
}

namespace fuselo::viewer {

/// A white panel.
class BaseControls : public Container {
public:
    void setSize(double width, double height);

protected:
    BaseControls() { addChild(background_); }

    Ref<TextField> addText(std::string_view name, const Ref<TextField>& text);
    virtual void layOut(double width) = 0;

private:
    Ref<Shape> background_ = create<Shape>();
};

/// Describes a font, and tests whether it has a glyph for every character of a typed text.
class FontControls : public BaseControls {
public:
    FontControls();

    void setFont(const FontResource& font);

private:
    void layOut(double width) override;
    void onFocusIn();
    void onFocusOut();
    void onKey(KeyboardEvent& event);
    void runTest();

    FontResource font_;
    Ref<Shape> lines_ = create<Shape>();
    Ref<TextField> properties_;
    Ref<TextField> description_;
    Ref<TextField> caption_;
    Ref<TextField> input_;
    Ref<TextField> result_;
    Ref<SubmitButton> submit_ = create<SubmitButton>("Submit");
};

/// Shows one item of the table in every locale, as text that can be marked and copied.
class LocaleControls : public BaseControls {
public:
    LocaleControls();

    void setData(const XmlElement& item);

private:
    void layOut(double width) override { text_->setWidth(width - 2 * GAP); }

    Ref<TextField> text_;
};

}  // namespace fuselo::viewer
