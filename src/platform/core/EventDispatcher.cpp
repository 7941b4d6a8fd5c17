/*
 * Keeps listeners sorted by falling priority and sends events to them, first on the target and
 * then up the `bubbleParent()` chain. `dispatchEvent()` fixes the path and `notify()` serves one
 * dispatcher from copies, so listeners may change the list or the tree meanwhile. Entries whose
 * owner is gone count as absent and are swept out when a listener is added.
 */
#include "platform/core/EventDispatcher.h"

#include <algorithm>

#include "platform/core/FrameSignals.h"
#include "platform/core/Runtime.h"

namespace fuselo {

void EventDispatcher::addEventListener(std::string_view type, const Listener& listener,
                                       int priority) {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.listener; });
    const bool known = std::ranges::any_of(entries_, [&](const Entry& entry) {
        return entry.type == type && entry.listener == listener;
    });
    // Adding a known listener again changes nothing, not even its priority.
    if (known || !listener) {
        return;
    }
    // Inserting before the first lower priority keeps equal ones in the order of adding: a new 3
    // goes between 5 and 0, a new 0 to the end.
    const auto place = std::ranges::find_if(
        entries_, [&](const Entry& entry) { return entry.priority < priority; });
    entries_.insert(place, {std::string(type), listener, priority});
    if (type == Event::ENTER_FRAME || type == Event::RENDER) {
        perRun<FrameAudience>().join(this);
    }
}

void EventDispatcher::removeEventListener(std::string_view type, const Listener& listener) {
    std::erase_if(entries_, [&](const Entry& entry) {
        return entry.type == type && entry.listener == listener;
    });
}

void EventDispatcher::removeEventListenersOf(const Object* owner) {
    // An entry whose owner is gone reports a null owner, so it matches no living object.
    std::erase_if(entries_, [&](const Entry& entry) { return entry.listener.owner() == owner; });
}

void EventDispatcher::removeAllEventListeners() {
    entries_.clear();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::ranges::any_of(
        entries_, [&](const Entry& entry) { return entry.type == type && entry.listener; });
}

int EventDispatcher::listenerCount() const {
    return static_cast<int>(std::ranges::count_if(
        entries_, [](const Entry& entry) { return static_cast<bool>(entry.listener); }));
}

void EventDispatcher::dispatchEvent(Event& event) {
    // A listener may drop the last reference to this dispatcher.
    const auto self = keepAlive();
    event.target = this;
    // Lets the same event object be sent again after it was stopped.
    event.stopped_ = event.stoppedAtOnce_ = false;

    // The way up is fixed before any listener can change the tree.
    std::vector<Weak<EventDispatcher>> ancestors;
    if (event.bubbles) {
        for (auto* ancestor = bubbleParent(); ancestor; ancestor = ancestor->bubbleParent()) {
            ancestors.emplace_back(ancestor);
        }
    }
    notify(event);
    for (const auto& ancestor : ancestors) {
        // An ancestor freed on the way is skipped, while one merely taken out of the tree still
        // hears the event.
        if (ancestor && !event.stopped_) {
            const auto held = ancestor->keepAlive();
            ancestor->notify(event);
        }
    }
}

void EventDispatcher::notify(Event& event) {
    const auto heard = [&](const Entry& entry) { return entry.type == event.type; };
    const auto first = std::ranges::find_if(entries_, heard);
    if (first == entries_.end()) {
        return;
    }
    // Most events have one listener, whose copy is snapshot enough.
    if (std::none_of(std::next(first), entries_.end(), heard)) {
        // The copy is needed because the listener may remove its own entry while it runs.
        const Listener listener = first->listener;
        event.currentTarget = this;
        listener(event);
        return;
    }
    // A listener removed by an earlier one still hears this event, and one added now does not. If
    // its owner has been freed, the copied callback does nothing.
    std::vector<Listener> snapshot;
    for (auto entry = first; entry != entries_.end(); ++entry) {
        if (heard(*entry)) {
            snapshot.push_back(entry->listener);
        }
    }
    for (const Listener& listener : snapshot) {
        if (event.stoppedAtOnce_) {
            return;
        }
        // Set again for each call, since a listener may have sent the same event elsewhere.
        event.currentTarget = this;
        listener(event);
    }
}

}  // namespace fuselo
