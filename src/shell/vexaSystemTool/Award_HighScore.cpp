/*
 * Sends achievements and scores to the publisher's services and keeps achievements from going out
 * twice. VexaSetting holds the connection and the service events, so the listener methods here
 * pass straight through to it. The names already sent live in sent_, which starts with those from
 * the store and grows as awards go out.
 */
#include "shell/vexaSystemTool/Award_HighScore.h"

#include "foundation/Trace.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/services/PlayerServices.h"
#include "shell/vexaSystemTool/VexaSetting.h"

namespace fuselo {

bool Award_HighScore::initializedFinish() {
    // Uses existing() rather than instance(), so that merely asking creates no connector.
    const VexaSetting* connector = VexaSetting::existing();
    return !connector || connector->initVexaGamesServices_finish();
}

void Award_HighScore::init(const std::string& gameName, DisplayObject& parent, bool isDebug,
                           const std::string& gameId) {
    if (!VexaSetting::existing()) {
        VexaSetting::instance().init(parent, gameName, isDebug, gameId);
    }
    // The flag is read back from the connector. If one existed before this call, its own setting
    // counts and the argument is ignored.
    if (VexaSetting::instance().isDebug()) {
        theStage().addEventListener(KeyboardEvent::KEY_DOWN, {this, &Award_HighScore::onDebugKey});
    }
}

void Award_HighScore::onDebugKey(KeyboardEvent& event) {
    // Ctrl and 3 give '3' - '0' = 3 and so send award3; the digit 0 does nothing. The defaults
    // apply, so a second press in the same run is ignored.
    if (event.modifiers.ctrl && event.keyCode >= '1' && event.keyCode <= '9') {
        submitAchievement("award" + std::to_string(event.keyCode - '0'));
    }
}

Award_HighScore::Award_HighScore() {
    sent_.recall();
}

void Award_HighScore::submitAchievement(std::string_view name, bool repeat, bool perSession) {
    // Leaving before anything is recorded keeps the name free for a later try.
    if (!isAwardsServiceAvailable()) {
        Trace("||MFW||", "No...isAvailable");
        return;
    }
    // With the defaults, a second award3 stops here. A name kept with perSession false returns
    // through recall() in the next run, and stops here then too.
    if (!(repeat && perSession) && sent_.contains(name)) {
        return;
    }
    if (!perSession) {
        sent_.keep(name);
    }
    sent_.add(name);
    AwardsService::submitAward(name);
    Trace("||MFW||", concat("submitAward:", name));
}

void Award_HighScore::submitScore(int score) {
    if (!isScoreServiceAvailable()) {
        Trace("||MFW||", "No...isAvailable");
        return;
    }
    ScoreService::submitScore(score);
    Trace("||MFW||", "submitScore:" + std::to_string(score));
}

bool Award_HighScore::isAwardsServiceAvailable() const {
    return AwardsService::isAvailable();
}

bool Award_HighScore::isScoreServiceAvailable() const {
    return ScoreService::isAvailable();
}

bool Award_HighScore::isComponentInitialized() const {
    return isAwardsServiceAvailable() && isScoreServiceAvailable();
}

void Award_HighScore::addEventListener(std::string_view type, const Listener& listener,
                                       int priority) {
    VexaSetting::instance().addEventListener(type, listener, priority);
}

void Award_HighScore::removeEventListener(std::string_view type, const Listener& listener) {
    VexaSetting::instance().removeEventListener(type, listener);
}

bool Award_HighScore::hasEventListener(std::string_view type) const {
    return VexaSetting::instance().hasEventListener(type);
}

void Award_HighScore::destroy() {
    // Without this the stage would still hold a key listener for an instance that has been given
    // up.
    theStage().removeEventListenersOf(this);
    Singleton<Award_HighScore>::drop();
}

}  // namespace fuselo
