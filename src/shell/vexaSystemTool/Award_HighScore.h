#pragma once

#include <string>
#include <string_view>

#include "foundation/IDestroyable.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "shell/Versions.h"
#include "shell/vexaSystemTool/SentNames.h"

namespace fuselo {

class DisplayObject;
class KeyboardEvent;

/// Reports achievements and scores to the publisher's services. Nothing here fails towards the
/// caller: what an unavailable service cannot take is skipped, and may be sent again later.
class Award_HighScore : public Object, public IDestroyable {
public:
    static constexpr std::string_view VERSION = framework_internal::VERSION;

    static Award_HighScore& instance() { return Singleton<Award_HighScore>::get(); }

    /// False only while the connection to the services is being made.
    static bool initializedFinish();

    /// Connects if nothing has yet. In a debug build, Ctrl and a digit then send that award.
    void init(const std::string& gameName, DisplayObject& parent, bool isDebug = false,
              const std::string& gameId = {});

    /// A name is sent once in a run; without `perSession`, once ever. With both `repeat` and
    /// `perSession` it is sent every time, and still counts as sent for the other calls.
    void submitAchievement(std::string_view name, bool repeat = false, bool perSession = true);
    void submitScore(int score);

    bool isAwardsServiceAvailable() const;
    bool isScoreServiceAvailable() const;
    bool isComponentInitialized() const;
    bool isDomainAllowed() const { return isComponentInitialized(); }

    /// The events are those of the services.
    void addEventListener(std::string_view type, const Listener& listener, int priority = 0);
    void removeEventListener(std::string_view type, const Listener& listener);
    bool hasEventListener(std::string_view type) const;

    /// The next `instance` is a new one, which knows only the names in the store.
    void destroy() override;

private:
    friend class Singleton<Award_HighScore>;

    Award_HighScore();
    void onDebugKey(KeyboardEvent& event);

    SentNames sent_{"vexagamesAward"};
};

}  // namespace fuselo
