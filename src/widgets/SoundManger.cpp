/*
 * Decides which sounds play and when, under two switches read from the saved settings. Effects
 * gather in a list until a timer plays them together, so repeated requests merge into one. Menu
 * music, match music and jingles have separate channels, and the menu music can wait for the last
 * jingle to end. The match track stays in gameMusic_ until nullGameMusic, so a pause and restart
 * brings back the same one.
 */
#include "widgets/SoundManger.h"

#include <utility>

#include "foundation/data/Cookie.h"
#include "foundation/utils/Tool.h"
#include "platform/core/Chance.h"
#include "platform/core/Runtime.h"

namespace fuselo {

namespace {

constexpr int UI_MUSIC_TIMES = 100;
constexpr int GAME_MUSIC_TIMES = 2000;

void stopAndDrop(Ref<SoundChannel>& channel) {
    // The member is emptied before the stop, so anything that the stop sets off already finds the
    // channel gone.
    if (const auto held = std::exchange(channel, nullptr)) {
        held->stop();
    }
}

}  // namespace

SoundManger& SoundManger::getInstance() {
    return perRun<SoundManger>();
}

SoundManger::SoundManger()
    : soundSwitch_(Cookie::instance().soundEnable()),
      musicSwitch_(Cookie::instance().musicEnable()) {
    createMusicOrder();
}

void SoundManger::createMusicOrder() {
    std::vector<std::string> newer{"gameMusic_4", "gameMusic_1"};
    std::vector<std::string> older{"gameMusic_2", "gameMusic_3"};
    // Each pass takes one track from either list, so the two kinds alternate, for example 1, 3, 4,
    // 2. The lists must be equally long, as only the first is tested.
    while (!newer.empty()) {
        gameMusicArr_.push_back(takeAtRandom(newer));
        gameMusicArr_.push_back(takeAtRandom(older));
    }
}

void SoundManger::setSoundSwitch(bool on) {
    soundSwitch_ = on;
    Cookie::instance().setSoundEnable(on);
}

void SoundManger::setMusicSwitch(bool on) {
    musicSwitch_ = on;
    Cookie::instance().setMusicEnable(on);
}

void SoundManger::setLevelMusicNum(int index) {
    const int length = static_cast<int>(gameMusicArr_.size());
    // The remainder of a negative number is negative or zero in C++, hence the second step. With
    // four tracks, 4 gives 0 and -1 gives (-1 + 4) % 4 = 3.
    levelMusicNum_ = (index % length + length) % length;
}

void SoundManger::createSound(std::string_view id) {
    if (!soundSwitch_ || !theSounds().has(id)) {
        return;
    }
    Tool::safeAdd(waitingEffects_, std::string(id));
    if (!effectsTimer_.isRunning()) {
        effectsTimer_ = callLater({this, &SoundManger::playSound});
    }
}

void SoundManger::playSound() {
    effectsTimer_.cancel();
    // The list is swapped out first, so an effect requested meanwhile joins a new batch instead of
    // changing the one being walked.
    for (const std::string& id : std::exchange(waitingEffects_, {})) {
        theSounds().play(id);
    }
}

void SoundManger::createUiMusic() {
    if (musicSwitch_ && !uiMusicChannel_) {
        uiMusicChannel_ = theSounds().play("uiMusic", UI_MUSIC_TIMES);
    }
}

void SoundManger::nullUiMusic() {
    uiMusicWaitsForJingle_ = false;
    stopAndDrop(uiMusicChannel_);
}

void SoundManger::closeUiMusic() {
    musicSwitch_ = false;
    nullUiMusic();
}

void SoundManger::startUiMusic() {
    musicSwitch_ = true;
    createUiMusic();
}

void SoundManger::createOverUiMusic() {
    if (jingles_.empty()) {
        createUiMusic();
    } else {
        uiMusicWaitsForJingle_ = true;
    }
}

void SoundManger::createGameMusic() {
    if (musicSwitch_) {
        if (gameMusic_.empty()) {
            gameMusic_ = gameMusicArr_[levelMusicNum_];
        }
        playGameMusic();
    }
    // Runs also when the music is off or a held track was played, so the place follows the calls
    // and not the tracks heard.
    setLevelMusicNum(levelMusicNum_ + 1);
}

void SoundManger::playGameMusic() {
    stopAndDrop(gameMusicChannel_);
    musicPause_ = false;
    gameMusicChannel_ = theSounds().play(gameMusic_, GAME_MUSIC_TIMES);
}

void SoundManger::pauseGameMusic() {
    if (gameMusicChannel_ && musicSwitch_) {
        musicPause_ = true;
        stopAndDrop(gameMusicChannel_);
    }
}

void SoundManger::restartGameMusic() {
    if (!musicSwitch_) {
        return;
    }
    // If the music was off at the pause and came on since, nothing was marked as paused, and this
    // starts a track through createGameMusic, which moves the playlist on.
    if (musicPause_) {
        playGameMusic();
    } else {
        createGameMusic();
    }
}

void SoundManger::nullGameMusic() {
    gameMusic_.clear();
    musicPause_ = false;
    stopAndDrop(gameMusicChannel_);
}

void SoundManger::playJingle(std::string_view name) {
    if (!musicSwitch_) {
        return;
    }
    // A jingle without a channel is not listed, because no COMPLETE event would ever take it off
    // and waiting menu music would never start.
    if (const auto channel = theSounds().play(name)) {
        channel->addEventListener(Event::COMPLETE, {this, &SoundManger::jingleEnded});
        jingles_.push_back(channel);
    }
}

void SoundManger::jingleEnded(Event& event) {
    std::erase_if(jingles_, [&](const auto& jingle) { return jingle.get() == event.target; });
    // The wait is cleared only when the last jingle has ended, so one that ends earlier leaves it
    // standing.
    if (jingles_.empty() && std::exchange(uiMusicWaitsForJingle_, false)) {
        createUiMusic();
    }
}

}  // namespace fuselo
