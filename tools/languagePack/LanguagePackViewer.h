#pragma once

#include "languagePack/Controls.h"
#include "languagePack/Lists.h"

namespace fuselo::viewer {

/// A window over a language pack, which must outlive it: its fonts with a glyph test, and its texts
/// in every locale. The list of ids scrolls while the pointer rests near the right edge.
class LanguagePackViewer : public Container {
public:
    explicit LanguagePackViewer(const LocalizationPack& pack);

private:
    struct Section {
        Ref<SectionButton> button;
        Ref<BaseList> list;
        Ref<BaseControls> panel;
        double listWidth = 0;
        std::string_view listTitle;
        std::string_view panelTitle;
    };

    void addSection(const Section& section, double buttonX);
    void switchTo(const Section& section);
    void showSelection(const Section& section);
    void scroll();
    void layOut();

    Ref<Shape> background_ = create<Shape>();
    Ref<TextField> listTitle_ = makeText("", 12, true);
    Ref<TextField> panelTitle_ = makeText("", 12, true);
    Ref<TextField> footer_;
    Ref<FontControls> fontControls_ = create<FontControls>();
    Ref<LocaleControls> localeControls_ = create<LocaleControls>();
    Section fonts_;
    Section translations_;
};

}  // namespace fuselo::viewer
