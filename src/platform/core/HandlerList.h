#pragma once

#include <vector>

#include "platform/core/Callback.h"

namespace fuselo {

/// An ordered set of per-frame handlers. A pass walks the live list by position: removing the
/// running handler passes over the next one, and a handler added during the pass runs in it. The
/// game's frame counts depend on that. `clear` starts a new list; a pass under way ends the old
/// one.
class HandlerList {
public:
    /// Each answers whether the list changed.
    bool add(const Handler& handler);
    bool remove(const Handler& handler);

    bool contains(const Handler& handler) const;
    int size() const { return static_cast<int>(handlers_->size()); }
    void clear();

    void runAll();

    /// Runs the one handler at that position, if there is one.
    void runAt(int index);

private:
    Ref<std::vector<Handler>> handlers_ = std::make_shared<std::vector<Handler>>();
};

}  // namespace fuselo
