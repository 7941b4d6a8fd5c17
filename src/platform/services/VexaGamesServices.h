#pragma once

#include <string>
#include <string_view>

#include "platform/services/BrandSystem.h"

namespace fuselo {

class LanguagePack;
class Stage;
class Store;

/// A failure of the services.
class ErrorEvent : public Event {
public:
    ErrorEvent(std::string_view type, std::string text) : Event(type), text(std::move(text)) {}

    std::string text;
};

/// Sends LOCALE_CHANGED, and hands out the component systems.
class ServiceConnection : public EventDispatcher {
public:
    /// Null for an unknown name, and before the components are ready.
    BrandSystem* getComponentSystem(std::string_view name) const {
        return name == BrandSystem::NAME ? brandSystem_ : nullptr;
    }

private:
    friend class VexaGamesServices;

    BrandSystem* brandSystem_ = nullptr;
};

/// How the services behave. The game leaves it alone; tests play a worse day with it.
struct ServiceConditions {
    enum class Answer { Good, Failure, Exception, Garbled, Silence };

    Answer connection = Answer::Good;
    Answer uploads = Answer::Good;
    double uploadDelaySeconds = 0;
    bool guest = false;
};

/// The publisher's services, served on this computer: no network connection is ever opened. After
/// `connect` it sends SERVICES_READY or an `ErrorEvent`; then COMPONENTS_READY, and then the brand
/// system sends BRANDING_READY. Each comes in a turn of its own.
class VexaGamesServices : public EventDispatcher {
public:
    static constexpr std::string_view SERVICES_READY = "servicesReady";
    static constexpr std::string_view COMPONENTS_READY = "componentsReady";
    static constexpr std::string_view SERVICE_ERROR = "serviceError";
    static constexpr std::string_view CONFIGURATION_FAILED = "configurationFailed";
    static constexpr std::string_view INITIALIZATION_FAILED = "initializationFailed";
    static constexpr std::string_view LOCALE_CHANGED = "localeChanged";

    static VexaGamesServices& getInstance();

    /// The game id is 32 lower-case hexadecimal digits. The pack, if any, must last for the run.
    void connect(Stage& stage, const std::string& gameId, bool isDebug, const LanguagePack* pack);
    bool isReady() const { return ready_; }

    int getSiteID() const { return pageVars.siteID; }
    int getItemID() const;

    const LanguagePack* languagePack() const { return pack_; }
    BrandSystem& brandSystem() { return brandSystem_; }

    /// Holds the language, the awards and the best score.
    Store& store() const;

    /// Where adverts would be shown.
    Container* parent = nullptr;
    PageVars pageVars;
    ServiceConnection connection;
    ServiceConditions conditions;

private:
    void answer(const std::string& gameId);
    void announceComponents();

    BrandSystem brandSystem_{*this};
    const LanguagePack* pack_ = nullptr;
    bool ready_ = false;
};

}  // namespace fuselo
