#pragma once

#include <vector>

#include "platform/display/Clip.h"

namespace fuselo {

class Button;
class SoundManger;

/// The sound, music and quality toggles that the main menu and the pause screen share.
class Switches : public Object {
public:
    /// What the music toggle does besides keeping the choice. A paused match is silent anyway, and
    /// picks the choice up when it resumes.
    enum class Music { StartsAndStopsMenuMusic, WaitsForResume };

    /// Takes the art's children "sound", "music" and "quality", and shows the present settings.
    Switches(Container& art, SoundManger& sound, Music music);

private:
    Ref<Clip> takeToggle(Container& art, std::string_view name, void (Switches::*press)());
    void toggleSound();
    void toggleMusic();
    void stepQuality();
    void show();

    SoundManger& sound_;
    Music music_;

    /// A toggle's frames are its settings; its child "look" follows the pointer.
    std::vector<Ref<Button>> looks_;
    Ref<Clip> soundToggle_;
    Ref<Clip> musicToggle_;
    Ref<Clip> qualityToggle_;
};

}  // namespace fuselo
