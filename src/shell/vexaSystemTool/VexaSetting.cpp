/*
 * Makes one timed attempt to connect to the publisher's services and answers questions about the
 * site and the user. An attempt ends through onReady or onFailure, and both go through endAttempt,
 * which stops the timer and lets waiting code go on. A timeout is turned into a failure event of
 * the services, so it takes the same path as a real one. When the services are skipped, services_
 * stays null, which is why the public methods check isSkipped() before they call services().
 */
#include "shell/vexaSystemTool/VexaSetting.h"

#include "foundation/Trace.h"
#include "platform/display/DisplayObject.h"
#include "platform/host/PageBridge.h"
#include "platform/services/PlayerServices.h"
#include "shell/localization/GameInfo.h"

namespace fuselo {
namespace {

bool isChinaPortal() {
    return GameInfo::portal == PortalType::PORTAL_TYPE_CHINA;
}

}  // namespace

bool VexaSetting::isSkipped() {
    return SKIP_VEXA_SDK || isChinaPortal();
}

void VexaSetting::init(DisplayObject& display, const std::string& /*gameName*/, bool isDebug,
                       const std::string& gameId, const LanguagePack* pack) {
    if (services_ || isSkipped()) {
        return;
    }
    isDebug_ = isDebug;
    mc_ = &display;
    // Checked before the timer starts and finished_ turns false, so a throw leaves no attempt
    // running.
    if (!display.stage()) {
        throw ArgumentError("disObj need be added in stage");
    }
    outTimer_ = setTimeout(MAX_CONNECT_TIME * 1000, {this, &VexaSetting::onTimeOut});
    finished_ = false;
    services_ = &VexaGamesServices::getInstance();
    // The listeners go on before connect, so that an answer sent during that call is not missed.
    services_->addEventListener(SERVICES_READY, {this, &VexaSetting::onReady});
    for (const std::string_view type :
         {SERVICE_ERROR, VexaGamesServices::CONFIGURATION_FAILED, INITIALIZATION_FAILED}) {
        services_->addEventListener(type, {this, &VexaSetting::onError});
    }
    // A connect that throws ends the attempt at once instead of waiting out the 15 seconds.
    try {
        services_->connect(*display.stage(), gameId, false, pack);
    } catch (const Error& error) {
        Trace(error.what());
        onFailure("connect error");
    }
}

// Removes only this object's listeners; those that others added through addEventListener stay on
// the services.
void VexaSetting::endAttempt() {
    outTimer_.cancel();
    if (services_) {
        services_->removeEventListenersOf(this);
    }
    finished_ = true;
}

void VexaSetting::onReady(Event& event) {
    endAttempt();
    Trace("||MFW||", "VexaSetting_VexaGamesServices_Initialized_Complete::" + event.type);
}

void VexaSetting::onFailure(const std::string& reason) {
    endAttempt();
    Trace("||MFW||", "VexaSetting_VexaGamesServices_Initialize_Failed:" + reason);
}

void VexaSetting::onTimeOut() {
    Trace("||MFW||", "the services did not answer in time");
    // Dispatched on the services rather than handled directly, so that outside listeners hear of
    // the timeout too. The onError listener added in init then ends the attempt.
    services_->dispatchEvent(ErrorEvent(INITIALIZATION_FAILED, ":connect_Timeout"));
}

VexaGamesServices& VexaSetting::services() const {
    if (!services_) {
        throw ArgumentError("VexaSetting didn`t init");
    }
    return *services_;
}

std::string VexaSetting::siteId() const {
    if (isSkipped()) {
        Trace("||MFW||", SKIP_MESSAGE);
        return "0";
    }
    return std::to_string(services().getSiteID());
}

std::string VexaSetting::itemId() const {
    return isSkipped() ? "0" : std::to_string(services().getItemID());
}

std::string VexaSetting::hash() const {
    return !isSkipped() && services().isReady() ? User::getUserHash() : "";
}

std::string VexaSetting::username() const {
    if (isSkipped()) {
        Trace("||MFW||", SKIP_MESSAGE);
        return "";
    }
    return services().isReady() ? User::getUserName() : "";
}

// The China portal has to be asked first: isSkipped() is true there, so the last line would always
// answer false. A page call that throws counts as not logged in.
bool VexaSetting::checkUserLogin() const {
    if (isChinaPortal()) {
        try {
            return thePage().call("isLoginUser") == "true";
        } catch (const Error& error) {
            Trace("||MWF||", error.what());
            return false;
        }
    }
    return !isSkipped() && services().isReady() && !User::isGuest();
}

void VexaSetting::addEventListener(std::string_view type, const Listener& listener, int priority) {
    if (!isSkipped()) {
        services().addEventListener(type, listener, priority);
    }
}

void VexaSetting::removeEventListener(std::string_view type, const Listener& listener) {
    if (!isSkipped()) {
        services().removeEventListener(type, listener);
    }
}

bool VexaSetting::hasEventListener(std::string_view type) const {
    return !isSkipped() && services().hasEventListener(type);
}

void VexaSetting::destroy() {
    endAttempt();
    services_ = nullptr;
    mc_ = nullptr;
    // An instance that is no longer the current one must not drop its successor. This comes last
    // because dropping may release this object.
    if (existing() == this) {
        Singleton<VexaSetting>::drop();
    }
}

}  // namespace fuselo
