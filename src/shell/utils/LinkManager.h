#pragma once

#include <string>
#include <string_view>

#include "platform/core/Runtime.h"

namespace fuselo {

/// Opens the pages that the menus link to.
class LinkManager {
public:
    static LinkManager& instance() { return perRun<LinkManager>(); }

    /// The page of an earlier game of the series, 1 to 5. Any other number opens nothing.
    void link(int edition) const;
    void linkFacebook() const;

    /// The page of edition 1 to 3 on a country's own portal, or on the English one for a country
    /// without. The empty text for any other edition.
    std::string regionalPage(int edition, std::string_view country) const;
};

}  // namespace fuselo
