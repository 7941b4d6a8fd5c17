#pragma once

namespace fuselo {

struct GC {
    /// Hands the memory that has been freed back to the system, where the C library can.
    static void clear();
};

}  // namespace fuselo
