#pragma once

#include <string>
#include <string_view>

namespace fuselo {

class EventDispatcher;

/// A named event. Events with data derive from it.
class Event {
public:
    /// Sent once a frame to every dispatcher that listens for it, on the stage or not.
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    /// Sent like ENTER_FRAME, after it, in a frame for which `Stage::invalidate` was called.
    static constexpr std::string_view RENDER = "render";
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr std::string_view RESIZE = "resize";
    /// The window got or lost the input focus. Sent on the stage.
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    /// An object got or lost the keyboard focus.
    static constexpr std::string_view FOCUS_IN = "focusIn";
    static constexpr std::string_view FOCUS_OUT = "focusOut";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view CHANGE = "change";

    explicit Event(std::string_view type, bool bubbles = false) : type(type), bubbles(bubbles) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    /// The remaining listeners of the current target still hear the event; its parents do not.
    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { stopped_ = stoppedAtOnce_ = true; }

    std::string type;
    bool bubbles;
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;

private:
    friend class EventDispatcher;

    bool stopped_ = false;
    bool stoppedAtOnce_ = false;
};

}  // namespace fuselo
