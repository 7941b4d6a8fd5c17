#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/TextFormat.h"
#include "platform/services/LocalizedString.h"
#include "shell/localization/BrandingComponent.h"

namespace fuselo {

/// A clip whose first child is a text field that follows the player's language until the clip
/// leaves the stage. An id that the tables lack keeps the text that was drawn; an empty text in the
/// table is a text like any other.
class TranslatedClip : public BrandingComponent {
protected:
    void init() override;
    virtual void updateText() = 0;

    /// The kit's text for the id.
    virtual std::optional<LocalizedString> translation(std::string_view id) const;

private:
    void stopFollowing();
};

/// Takes its id from the field's name, and fits the text into the field's box.
class NewTransText : public TranslatedClip {
public:
    /// From now on and in every language, the value stands in place of the first of these
    /// placeholders that the text holds.
    void fillIn(std::vector<std::string> placeholders, std::string value);

private:
    void init() override;
    void updateText() override;
    std::string filledIn(std::string text) const;

    Ref<TextField> field_;
    Rect box_;
    TextFormat drawnFormat_;
    std::vector<std::string> placeholders_;
    std::string value_;
};

/// Takes its id from its symbol's name, and has a frame drawn for each locale, labelled with its
/// code. The frame "ot-OT" serves all others, with a text from the table; a drawn text that already
/// holds the table's stays, so the empty text changes nothing there. Russian and Turkish frames
/// take the table's text in the table's font, unless that text is a single blank.
class NewTransText_v2 : public TranslatedClip {
    void symbolBuilt() override;
    void updateText() override;
    void replaceText();
};

}  // namespace fuselo
