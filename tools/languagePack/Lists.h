#pragma once

#include <vector>

#include "languagePack/Buttons.h"
#include "shell/LocalizationPack.h"

namespace fuselo::viewer {

/// One entry of a list. A press on one that is not selected sends a bubbling SELECT.
class BaseSelector : public ShadedBar {
public:
    static constexpr std::string_view SELECT = "select";

    explicit BaseSelector(std::string_view label);

    bool selected() const { return latched(); }
    void select();
    void deselect();

    /// Leaves a gap on each side of a list that wide.
    void setBackgroundWidth(double width) { setSize(width - 2 * GAP, size().y); }

private:
    void onPressed() override { dispatchEvent(Event(SELECT, true)); }
};

struct FontSelector : BaseSelector {
    explicit FontSelector(const FontResource& font)
        : BaseSelector(font.name + " (" + font.style + ")"), font(font) {}

    FontResource font;
};

struct LocaleStringSelector : BaseSelector {
    explicit LocaleStringSelector(const XmlElement& item)
        : BaseSelector(item.attribute("id")), data(item) {}

    const XmlElement& data;
};

/// A column of entries on a white ground, of which at most one is selected.
class BaseList : public Container {
public:
    const std::vector<Ref<BaseSelector>>& selectors() const { return selectors_; }

    /// Null while nothing is selected.
    BaseSelector* selectedItem() const { return selectedItem_; }

    /// Does nothing for an index without an entry.
    void setSelectedIndex(std::size_t index);
    void setSize(double width, double height);

protected:
    BaseList();
    void addEntry(const Ref<BaseSelector>& entry);

private:
    Ref<Shape> background_ = create<Shape>();
    std::vector<Ref<BaseSelector>> selectors_;
    BaseSelector* selectedItem_ = nullptr;
};

/// Sorted by name, whatever its case.
struct FontList : BaseList {
    explicit FontList(std::vector<FontResource> fonts);
};

/// In the order of the table, which must outlive it.
struct LocaleList : BaseList {
    explicit LocaleList(const XmlElement& table);
};

}  // namespace fuselo::viewer
