#pragma once

#include "foundation/data/UIEventNames.h"
#include "platform/core/Event.h"

namespace fuselo {

/// An event between screens. Senders may as well use a plain `Event` with one of its names.
class UIEvent : public Event, public UIEventNames {
public:
    using Event::Event;
};

}  // namespace fuselo
