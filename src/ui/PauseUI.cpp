/*
 * Offers resuming by button or by Space and sends the choice as an event on itself, so unlike
 * other menu screens it does not call `leave`.
 */
#include "ui/PauseUI.h"

#include "ui/GameSeeding.h"
#include "ui/utils/Frames.h"
#include "ui/utils/Switches.h"
#include "widgets/UIEvent.h"

namespace fuselo {

void PauseUI::initView() {
    shuffleHeroLooks(*mc_);
    simpleButtons.push_back(create<GameSeeding>(mc_));
    switches_ = create<Switches>(*mc_, sound_, Switches::Music::WaitsForResume);
}

void PauseUI::initListener() {
    addMenuButton("resumeBtn", ON_PRESS, {this, [this] { dispatchEvent(UIEvent::RESUME); }});
    addMenuButton("mainMenuBtn", ON_PRESS, {this, [this] { dispatchEvent(UIEvent::MAIN_MENU); }});
    actOnSpace({this, &PauseUI::resumeByKey});
}

void PauseUI::resumeByKey() {
    // Space goes through no button, so the press sound is asked for here.
    sound_.menuPress();
    dispatchEvent(UIEvent::RESUME);
}

}  // namespace fuselo
