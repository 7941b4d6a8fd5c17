#pragma once

#include "platform/core/Process.h"

namespace fuselo {

/// Forces the release of memory that nothing uses any more. The art cache calls it once it has let
/// go of a match's pictures.
struct GC {
    /// Nothing here is collected lazily, so all there is to do is to give freed memory back.
    static void clear() { returnFreedMemory(); }
};

}  // namespace fuselo
