/*
 * Runs the sound, music and quality toggles of a screen. Each press changes the stored state first
 * and then calls show, which sets all the toggles from that state. The quality goes round through
 * GameModel and is also applied to the stage.
 */
#include "ui/utils/Switches.h"

#include "foundation/GameModel.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "ui/utils/Frames.h"
#include "widgets/Button.h"
#include "widgets/SoundManger.h"

namespace fuselo {

namespace {

constexpr int ON_FRAME = 1;
constexpr int OFF_FRAME = 2;

/// Both in the order of the quality toggle's frames.
constexpr std::array<std::string_view, 3> QUALITY_NAMES{"high", "medium", "low"};
constexpr std::array QUALITIES{Quality::High, Quality::Medium, Quality::Low};

}  // namespace

// takeToggle runs during initialization and fills looks_, so looks_ must be declared before the
// toggles.
Switches::Switches(Container& art, SoundManger& sound, Music music)
    : sound_(sound),
      music_(music),
      soundToggle_(takeToggle(art, "sound", &Switches::toggleSound)),
      musicToggle_(takeToggle(art, "music", &Switches::toggleMusic)),
      qualityToggle_(takeToggle(art, "quality", &Switches::stepQuality)) {
    // Nothing chosen yet counts as high.
    if (GameModel::quality.empty()) {
        GameModel::quality = QUALITY_NAMES.front();
    }
    show();
}

Ref<Clip> Switches::takeToggle(Container& art, std::string_view name, void (Switches::*press)()) {
    Ref<Clip> toggle = art.clip(name);
    toggle->setButtonMode(true);
    // Only the inner look becomes a Button, because the frames of the toggle itself show its
    // state.
    looks_.push_back(create<Button>(toggle->clip("look")));
    toggle->addEventListener(MouseEvent::MOUSE_DOWN, {this, press});
    return toggle;
}

void Switches::toggleSound() {
    sound_.setSoundSwitch(!sound_.soundSwitch());
    show();
}

void Switches::toggleMusic() {
    // Worked out before the music calls, so the switch is set to the opposite of what it was at
    // the press.
    const bool on = !sound_.musicSwitch();
    if (music_ == Music::StartsAndStopsMenuMusic) {
        if (on) {
            sound_.startUiMusic();
        } else {
            sound_.closeUiMusic();
        }
    }
    sound_.setMusicSwitch(on);
    show();
}

void Switches::stepQuality() {
    // Frames count from 1 and names from 0, so the current frame is already the index of the next
    // name: frame 1 gives medium, and frame 3 wraps to 0, high.
    GameModel::quality = QUALITY_NAMES[qualityToggle_->currentFrame() % QUALITY_NAMES.size()];
    show();
}

void Switches::show() {
    soundToggle_->gotoAndStop(sound_.soundSwitch() ? ON_FRAME : OFF_FRAME);
    musicToggle_->gotoAndStop(sound_.musicSwitch() ? ON_FRAME : OFF_FRAME);
    // An unknown name gives frame 1, so the index below stays in range and the stage gets high
    // quality.
    const int qualityFrame = frameFor(GameModel::quality, QUALITY_NAMES);
    qualityToggle_->gotoAndStop(qualityFrame);
    theStage().setQuality(QUALITIES[qualityFrame - 1]);
}

}  // namespace fuselo
