#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/IDestroyable.h"
#include "platform/core/Singleton.h"
#include "platform/services/AnalyticsTracker.h"
#include "shell/Versions.h"
#include "shell/vexaSystemTool/SentNames.h"

namespace fuselo {

class DisplayObject;

/// Hands usage events to the analytics tracker. An event before `init` is dropped.
class GoogleEvent : public Object, public IDestroyable {
public:
    static constexpr std::string_view VERSION = framework_internal::VERSION;

    static GoogleEvent& instance() { return Singleton<GoogleEvent>::get(); }

    /// Makes the tracker, once. The object must be on the stage; when it is not, the texts in the
    /// store are not taken as sent.
    void init(const std::string& gameName, const DisplayObject& display);

    /// A text is sent once in a run; without `perSession`, once ever. With both `repeat` and
    /// `perSession` it is sent every time and is not recorded at all.
    void gaTrackEvent(const std::string& text, bool repeat = false, bool perSession = true);

    const std::optional<AnalyticsTracker>& tracker() const { return tracker_; }

    void destroy() override { Singleton<GoogleEvent>::drop(); }

private:
    friend class Singleton<GoogleEvent>;

    GoogleEvent() = default;

    std::string category_;
    std::optional<AnalyticsTracker> tracker_;
    std::optional<SentNames> sent_;
};

}  // namespace fuselo
