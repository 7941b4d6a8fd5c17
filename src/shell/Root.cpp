/*
 * Supplies the game's own constants, language pack and frame scripts to `AbstractRootClass`, which
 * drives the start-up and calls back into these overrides.
 */
#include "shell/Root.h"

#include "foundation/Trace.h"
#include "platform/core/Runtime.h"
#include "platform/services/Settings.h"
#include "shell/localization/BrandingManager.h"
#include "shell/utils/ScriptAccess.h"

namespace fuselo {

const std::string& Root::VEXA_ID() {
    return theSettings().child("services").attribute("gameId");
}

const LocalizationPack& Root::LANGUAGE_PACKAGE() {
    return perRun<LocalizationPack>();
}

void Root::init() {
    AbstractRootClass::init();
    grantScriptAccess();
}

// Whole numbers are passed as `double` because the base class reads numbers only in that type. The
// base class refuses to start if a constant it requires is absent here or of another kind.
Root::Constants Root::constants() const {
    return {{"GAME_FRAMERATE", double{GAME_FRAMERATE}},
            {"GAME_NAME", std::string(GAME_NAME)},
            {"STAGE_WIGHT", double{STAGE_WIGHT}},
            {"STAGE_HEIGHT", double{STAGE_HEIGHT}},
            {"PORTAL_TYPE", std::string(PORTAL_TYPE)},
            {"LOADING_CLASS_NAME", std::string(LOADING_CLASS_NAME)},
            {"GAME_CLASS_NAME", std::string(GAME_CLASS_NAME)},
            {"VERSION_NUM", std::string(VERSION_NUM)},
            {"__debug__", _debug_},
            {"VEXA_ID", VEXA_ID()}};
}

void Root::script0() {
    Trace("script0");
}

void Root::script1() {
    Trace("script1");
}

void Root::script2() {
    Trace("script2");
}

void Root::initVexaSettings() {
    // A manager that is made after the services have announced their components is never ready.
    BrandingManager::getInstance();
    AbstractRootClass::initVexaSettings();
}

void Root::loadingFinish() {
    // Sent before the base class removes the loading screen and moves to frame 3, so listeners run
    // while that screen is still there.
    dispatchEvent(Event(Event::COMPLETE, true));
    AbstractRootClass::loadingFinish();
}

}  // namespace fuselo
