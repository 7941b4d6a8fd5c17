#pragma once

#include "platform/core/StartValues.h"

namespace fuselo {

/// How the 700 by 510 view stands in the window. `Main` keeps it up to date and offers it again.
struct MainPlacement {
    static inline double scale;

    /// The view's left edge, in the stage's pixels.
    static inline int mainMCOffset;

private:
    static void restore() {
        scale = 1;
        mainMCOffset = 0;
    }
    static inline const StartValues startValues_{restore};
};

}  // namespace fuselo
