#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sound/Sound.h"

namespace fuselo {

/// The run's one sound service: effects by id, the menu music, the playlist of the matches and the
/// two jingles, under the two switches that the save data keeps.
class SoundManger : public Object {
public:
    static SoundManger& getInstance();

    SoundManger();

    bool soundSwitch() const { return soundSwitch_; }
    void setSoundSwitch(bool on);

    /// Setting it starts and stops nothing.
    bool musicSwitch() const { return musicSwitch_; }
    void setMusicSwitch(bool on);

    /// The place in the playlist of the next match track.
    int levelMusicNum() const { return levelMusicNum_; }
    void setLevelMusicNum(int index);

    /// Plays the effect in the next turn of the loop, once however often it was asked for. An
    /// unknown id is dropped.
    void createSound(std::string_view id);
    void menuTouch() { createSound("menuTouch"); }
    void menuPress() { createSound("menuPress"); }

    void createUiMusic();

    /// Also cancels a start that waits for a jingle.
    void nullUiMusic();

    /// These two change the music switch only in memory.
    void closeUiMusic();
    void startUiMusic();

    /// Starts the menu music once no jingle plays.
    void createOverUiMusic();

    /// Plays the held track, or else the playlist's next, and moves the playlist on.
    void createGameMusic();
    void pauseGameMusic();

    /// A paused track plays again from its beginning.
    void restartGameMusic();
    void nullGameMusic();

    void createLevelCompleteMusic() { playJingle("levelComplete"); }
    void createLevelFailedMusic() { playJingle("levelFailed"); }

private:
    void createMusicOrder();
    void playSound();
    void playGameMusic();
    void playJingle(std::string_view name);
    void jingleEnded(Event& event);

    bool soundSwitch_;
    bool musicSwitch_;

    std::vector<std::string> waitingEffects_;
    Timer effectsTimer_;

    Ref<SoundChannel> uiMusicChannel_;
    bool uiMusicWaitsForJingle_ = false;

    std::vector<std::string> gameMusicArr_;
    int levelMusicNum_ = 0;
    std::string gameMusic_;
    Ref<SoundChannel> gameMusicChannel_;
    bool musicPause_ = false;

    std::vector<Ref<SoundChannel>> jingles_;
};

}  // namespace fuselo
