/*
 * Builds the viewer's selectable columns. `addEntry` places each entry below the one before and
 * listens for its SELECT, which leads back to `setSelectedIndex`, where the old entry is released
 * and the new one latched. The two concrete lists differ in which entries they create and in what
 * order.
 */
#include "languagePack/Lists.h"

#include <algorithm>

#include "platform/core/Strings.h"

namespace fuselo::viewer {

BaseSelector::BaseSelector(std::string_view label) : ShadedBar(label, 12, false) {
    text_->setPosition(GAP / 2, GAP / 2);
    setSize(text_->textWidth() + GAP, text_->textHeight() + GAP);
}

void BaseSelector::select() {
    setLatched(true);
    // A latched entry takes no more presses until `deselect`.
    setMouseEnabled(false);
}

void BaseSelector::deselect() {
    setLatched(false);
    setMouseEnabled(true);
}

BaseList::BaseList() {
    addChild(background_);
    setSize(100, 100);
}

void BaseList::addEntry(const Ref<BaseSelector>& entry) {
    const std::size_t index = selectors_.size();
    entry->setPosition(GAP, GAP + static_cast<double>(index) * (entry->height() + GAP));
    // Entries are appended and not removed, so the captured index keeps pointing at this entry.
    entry->addEventListener(BaseSelector::SELECT,
                            {this, [this, index] { setSelectedIndex(index); }});
    selectors_.push_back(entry);
    addChild(entry);
    if (index == 0) {
        setSelectedIndex(0);
    }
}

void BaseList::setSelectedIndex(std::size_t index) {
    if (index >= selectors_.size()) {
        return;
    }
    // Releasing comes first, so choosing the selected entry again leaves it latched.
    if (selectedItem_) {
        selectedItem_->deselect();
    }
    selectedItem_ = selectors_[index].get();
    selectedItem_->select();
}

void BaseList::setSize(double width, double height) {
    background_->clear();
    background_->fillRect({0, 0, width, height}, 0xFFFFFF);
    for (const auto& entry : selectors_) {
        entry->setBackgroundWidth(width);
    }
}

FontList::FontList(std::vector<FontResource> fonts) {
    // Stable, so names that differ only in case keep their given order.
    std::ranges::stable_sort(fonts, {},
                             [](const FontResource& font) { return toLower(font.name); });
    for (const FontResource& font : fonts) {
        addEntry(create<FontSelector>(font));
    }
}

LocaleList::LocaleList(const XmlElement& table) {
    for (const XmlElement* item : table.childrenNamed("item")) {
        addEntry(create<LocaleStringSelector>(*item));
    }
}

}  // namespace fuselo::viewer
