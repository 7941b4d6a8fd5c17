#pragma once

#include <string>
#include <string_view>

#include "foundation/IDestroyable.h"
#include "platform/core/Singleton.h"
#include "platform/core/StartValues.h"
#include "platform/core/Time.h"
#include "platform/services/VexaGamesServices.h"
#include "shell/Versions.h"

namespace fuselo {

class DisplayObject;

/// The one connector to the publisher's services. Whatever becomes of the connection, the attempt
/// ends within `MAX_CONNECT_TIME` and the game goes on. When it is skipped it connects to nothing
/// and gives fixed answers; otherwise a question before `init` is an `ArgumentError`.
class VexaSetting : public Object, public IDestroyable {
public:
    static constexpr std::string_view VERSION = framework_internal::VERSION;
    static constexpr std::string_view SERVICES_READY = VexaGamesServices::SERVICES_READY;
    static constexpr std::string_view SERVICE_ERROR = VexaGamesServices::SERVICE_ERROR;
    static constexpr std::string_view INITIALIZATION_FAILED =
        VexaGamesServices::INITIALIZATION_FAILED;
    static constexpr std::string_view SKIP_MESSAGE =
        "send_Error: __SKIP_VEXA_SDK__ == true or Portal == china";

    /// In seconds.
    static constexpr int MAX_CONNECT_TIME = 15;

    /// Switches the services off, and with them the translation and the avatar.
    static inline bool SKIP_VEXA_SDK;

    /// By that switch, or on the China portal.
    static bool isSkipped();

    static VexaSetting& instance() { return Singleton<VexaSetting>::get(); }

    /// Null while nothing has asked for the connector.
    static VexaSetting* existing() { return Singleton<VexaSetting>::existing(); }

    /// Starts the connection, once. The object must be on the stage.
    void init(DisplayObject& display, const std::string& gameName, bool isDebug = false,
              const std::string& gameId = {}, const LanguagePack* pack = nullptr);

    /// False only while an attempt runs.
    bool initVexaGamesServices_finish() const { return isSkipped() || finished_; }
    bool isDebug() const { return isDebug_; }
    DisplayObject* mc() const { return mc_.get(); }

    std::string siteId() const;
    std::string itemId() const;
    std::string hash() const;
    std::string username() const;
    bool checkUserLogin() const;

    /// The events are those of the services.
    void addEventListener(std::string_view type, const Listener& listener, int priority = 0);
    void removeEventListener(std::string_view type, const Listener& listener);
    bool hasEventListener(std::string_view type) const;

    void destroy() override;

private:
    friend class Singleton<VexaSetting>;

    VexaSetting() = default;
    VexaGamesServices& services() const;
    void endAttempt();
    void onReady(Event& event);
    void onError(ErrorEvent& event) { onFailure(event.text); }
    void onFailure(const std::string& reason);
    void onTimeOut();

    static void restore() { SKIP_VEXA_SDK = false; }
    static inline const StartValues startValues_{restore};

    VexaGamesServices* services_ = nullptr;
    Weak<DisplayObject> mc_;
    Timer outTimer_;
    bool isDebug_ = false;
    bool finished_ = true;
};

}  // namespace fuselo
