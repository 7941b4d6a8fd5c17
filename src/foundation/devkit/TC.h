#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "foundation/devkit/TC_Tab.h"
#include "foundation/devkit/TraceValue.h"
#include "platform/display/Container.h"

namespace fuselo {

/// The debug console. Once set up it records every `Trace` by channel. It stays out of sight until
/// its pass phrase is typed on the stage and Enter is pressed; then Ctrl+D or Shift+D folds it.
struct TC {
    static constexpr std::string_view ALL = "ALL";

    /// The tab of the messages without a channel.
    static constexpr std::string_view NT = " N/T ";

    /// The pass phrase, from the settings.
    static const std::string& MERROW_DEBUG();

    /// Does nothing for a layer that is not on the stage. A side of 0 is the stage's. With
    /// `isDebug` the console shows at once, folded unless `startOpen`.
    static void InitTC(const Ref<Container>& layer, double width = 0, double height = 0,
                       bool startOpen = false, bool isDebug = false);

    static void SHOW(const std::string& channel, const std::vector<TraceValue>& values,
                     bool echo = true);

    static const std::deque<TC_Tab>& tabs();
    static std::string defaultFont();

    static void destroyDisplay();

    /// Also forgets all that was recorded.
    static void Destroy();
};

}  // namespace fuselo
