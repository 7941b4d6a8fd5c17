#pragma once

#include "platform/core/Process.h"

namespace fuselo {

struct GC {
    /// Nothing here is collected lazily, so all there is to do is to give freed memory back.
    static void clear() { returnFreedMemory(); }
};

}  // namespace fuselo
