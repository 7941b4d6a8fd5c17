#pragma once

#include "platform/core/Runtime.h"

namespace fuselo {

/// Opens the pages that the menus link to.
class LinkManager {
public:
    static LinkManager& instance() { return perRun<LinkManager>(); }

    /// The page of an earlier game of the series, 1 to 5. Any other number opens nothing.
    void link(int edition) const;
    void linkFacebook() const;
};

}  // namespace fuselo
