#pragma once

#include <string_view>

#include "platform/display/Container.h"

namespace fuselo {

/// A short message at the top of the window that goes by itself and takes no input.
class Notice : public Container {
public:
    static constexpr std::string_view NO_PAGE = "notice_noPage";
    static constexpr std::string_view CANNOT_SAVE = "notice_cannotSave";

    /// Shows the language pack's text of that id, in place of any earlier notice.
    static void show(std::string_view id);

    explicit Notice(std::string_view text);

private:
    void place();
};

}  // namespace fuselo
