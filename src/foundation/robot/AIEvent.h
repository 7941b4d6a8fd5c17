#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/Strings.h"

namespace fuselo {

/// A key of a computer robot's virtual keyboard going down ("_keyDown") or up ("_keyUp"). The code
/// is the name of a direction, or the event's own type for the bomb key.
class AIEvent : public Event {
public:
    explicit AIEvent(std::string_view type, std::string_view code = {}) : Event(type), code(code) {}

    std::string toString() const {
        return concat("[AiEvent type=\"", type, "\" bubbles=false cancelable=false eventPhase=2",
                      " code=\"", code, "\"]");
    }

    std::string code;
};

}  // namespace fuselo
