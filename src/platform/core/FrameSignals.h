#pragma once

#include <vector>

#include "platform/core/EventDispatcher.h"

namespace fuselo {

/// Calls that wait for the next frame, where they run before everything else, each once. A call
/// asked for during the pass waits for the frame after; one removed during the pass does not run.
class NextFrameQueue {
public:
    void add(const Handler& handler);
    void remove(const Handler& handler);
    void removeAllOf(const Object* owner);
    void clear();
    bool empty() const { return waiting_.empty(); }

    void run();

private:
    std::vector<Handler> waiting_;
    std::vector<Handler> running_;
};

/// The dispatchers that listen for the frame or render event, in the order in which they began to.
class FrameAudience {
public:
    void join(EventDispatcher* dispatcher);
    void broadcast(std::string_view type);

    /// How many dispatchers would hear the event.
    int count(std::string_view type) const;

private:
    std::vector<Weak<EventDispatcher>> members_;
};

}  // namespace fuselo
