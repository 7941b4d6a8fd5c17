/*
 * Serves two kinds of per-frame work: calls queued for a single frame, and dispatchers that are
 * told of a frame event. Both passes let handlers change the lists while they run. The queue moves
 * its waiting calls to a second list and takes them off one at a time, while the audience walks a
 * copy of weak handles.
 */
#include "platform/core/FrameSignals.h"

#include <algorithm>

namespace fuselo {

void NextFrameQueue::add(const Handler& handler) {
    if (std::ranges::find(waiting_, handler) == waiting_.end()) {
        waiting_.push_back(handler);
    }
}

void NextFrameQueue::remove(const Handler& handler) {
    std::erase(waiting_, handler);
    std::erase(running_, handler);
}

void NextFrameQueue::removeAllOf(const Object* owner) {
    const auto isOwned = [owner](const Handler& handler) { return handler.owner() == owner; };
    std::erase_if(waiting_, isOwned);
    std::erase_if(running_, isOwned);
}

void NextFrameQueue::clear() {
    waiting_.clear();
    running_.clear();
}

void NextFrameQueue::run() {
    running_ = std::exchange(waiting_, {});
    while (!running_.empty()) {
        // Copied and taken off before the call, since the handler may itself remove handlers or
        // clear the queue.
        const Handler handler = running_.front();
        running_.erase(running_.begin());
        handler();
    }
}

void FrameAudience::join(EventDispatcher* dispatcher) {
    const Weak<EventDispatcher> member(dispatcher);
    if (std::ranges::find(members_, member) == members_.end()) {
        members_.push_back(member);
    }
}

void FrameAudience::broadcast(std::string_view type) {
    // A member without either listener leaves here, whichever event is sent; to hear one again it
    // must join again, at the end.
    std::erase_if(members_, [](const auto& member) {
        return !member || !(member->hasEventListener(Event::ENTER_FRAME) ||
                            member->hasEventListener(Event::RENDER));
    });
    for (const auto& member : std::vector(members_)) {
        if (member) {
            member->dispatchEvent(type);
        }
    }
}

int FrameAudience::count(std::string_view type) const {
    return static_cast<int>(std::ranges::count_if(
        members_, [&](const auto& member) { return member && member->hasEventListener(type); }));
}

}  // namespace fuselo
