#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Event.h"

namespace fuselo {

using Listener = Callback<Event&>;

/// Sends named events, at once and re-entrantly. Listeners are called from a snapshot, highest
/// priority first: one added during a dispatch does not hear it, and one removed during it still
/// does. A listener added twice counts once.
class EventDispatcher : public Object {
public:
    void addEventListener(std::string_view type, const Listener& listener, int priority = 0);
    void removeEventListener(std::string_view type, const Listener& listener);

    /// Removes every listener that belongs to `owner`, whatever it listens for.
    void removeEventListenersOf(const Object* owner);
    void removeAllEventListeners();

    bool hasEventListener(std::string_view type) const;
    /// Whether anything was added and not removed, for any type, its owner gone or not.
    bool hasListeners() const { return !entries_.empty(); }

    /// The listeners whose owners are still there.
    int listenerCount() const;

    void dispatchEvent(Event& event);
    void dispatchEvent(Event&& event) { dispatchEvent(event); }
    void dispatchEvent(std::string_view type) { dispatchEvent(Event(type)); }

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    struct Entry {
        std::string type;
        Listener listener;
        int priority;
    };

    void notify(Event& event);

    std::vector<Entry> entries_;
};

}  // namespace fuselo
