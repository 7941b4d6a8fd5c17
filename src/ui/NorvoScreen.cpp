/*
 * Plays a clip at its own frame rate and lets a script on its last frame end the screen. That
 * script turns the music on, puts the game's frame rate back and only then asks for the main menu.
 */
#include "ui/NorvoScreen.h"

#include "foundation/RootConstants.h"
#include "platform/display/Stage.h"
#include "ui/UIManager.h"
#include "widgets/UIEvent.h"

namespace fuselo {

namespace {

constexpr Point PLACE{366, 271};
constexpr int FRAMES_PER_SECOND = 25;

}  // namespace

void NorvoScreen::init() {
    setMC("Norvo");
    mc_->setPosition(PLACE);
    mc_->setFrameScript(mc_->totalFrames(), {this, &NorvoScreen::playComplete});
    theStage().setFrameRate(FRAMES_PER_SECOND);
}

void NorvoScreen::playComplete() {
    UIManager::instance()->musicEnable();
    destroy();
    theStage().setFrameRate(RootConstants::GAME_FRAMERATE);
    root_->dispatchEvent(UIEvent::MAIN_MENU);
}

}  // namespace fuselo
