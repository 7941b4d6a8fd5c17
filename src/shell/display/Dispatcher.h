#pragma once

#include <string_view>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Runtime.h"

namespace fuselo {

/// Tells the context menu that the country has changed.
class Dispatcher : public EventDispatcher {
public:
    static constexpr std::string_view LANGUAGE_CHANGED = "languageChanged";

    static Dispatcher& dispatcher() { return perRun<Dispatcher>(); }
    static void langChanged() { dispatcher().dispatchEvent(LANGUAGE_CHANGED); }
};

}  // namespace fuselo
