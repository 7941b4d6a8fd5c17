#pragma once

#include <cstdint>

namespace fuselo {

/// Counts the changes that can alter what the display list shows: properties, children, drawings,
/// text, bitmaps, filters, focus and the stage itself. While the count stands still, so does the
/// picture, and a painter need not flatten the list again. Every mutator of a display object must
/// note its change; one that forgets leaves a stale picture on the screen.
///
/// The count is the process's and not the run's: it only ever grows, and a reader compares it with
/// what it read before, so runs that follow each other can share it. It is bumped from every
/// setter, which is why it costs one increment and no look-up.
class DisplayChanges {
public:
    static void note() { ++count_; }
    static std::uint64_t count() { return count_; }

private:
    static inline std::uint64_t count_ = 0;
};

}  // namespace fuselo
