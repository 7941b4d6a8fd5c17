#include "platform/sound/MixerDevice.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/Error.h"

namespace fuselo {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;

/// Long enough that a menu's clicks keep the card open.
constexpr std::uint64_t REST_AFTER_MILLISECONDS = 3000;

}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    std::unique_ptr<MixerDevice> device(new MixerDevice());
    if (!device->openCard()) {
        device.reset();
    }
    return device;
}

MixerDevice::~MixerDevice() {
    if (closing_.joinable()) {
        closing_.join();
    }
    if (isOpen_) {
        Mix_HaltChannel(-1);
    }
    effects_.clear();
    music_.reset();
    if (isOpen_) {
        Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerDevice::openCard() {
    if (closing_.joinable()) {
        closing_.join();
    }
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) != 0) {
        return false;
    }
    Mix_AllocateChannels(CHANNEL_COUNT);
    Format format;
    Uint16 sample = 0;
    Mix_QuerySpec(&format.rate, &sample, &format.speakers);
    format.sample = sample;
    if (std::exchange(format_, format) != format) {
        effects_.clear();
    }
    isOpen_ = true;
    silentSinceMilliseconds_.reset();
    return true;
}

void MixerDevice::rest() {
    if (!isOpen_) {
        return;
    }
    if (Mix_Playing(-1) != 0 || Mix_PlayingMusic() != 0) {
        silentSinceMilliseconds_.reset();
        return;
    }
    const std::uint64_t now = SDL_GetTicks64();
    if (!silentSinceMilliseconds_) {
        silentSinceMilliseconds_ = now;
    } else if (now - *silentSinceMilliseconds_ >= REST_AFTER_MILLISECONDS) {
        music_.reset();
        closing_ = std::thread(Mix_CloseAudio);
        isOpen_ = false;
    }
}

std::optional<int> MixerDevice::start(const std::string& path, bool isMusic, int times) {
    if (!isOpen_ && !openCard()) {
        return std::nullopt;
    }
    silentSinceMilliseconds_.reset();
    if (isMusic) {
        music_.reset(Mix_LoadMUS(path.c_str()), Mix_FreeMusic);
        if (!music_ || Mix_PlayMusic(music_.get(), times) != 0) {
            throw DataError(path, 0, Mix_GetError());
        }
        return musicVoice_ = ++voices_;
    }
    auto& effect = effects_[path];
    if (!effect) {
        effect.reset(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
    }
    if (!effect) {
        throw DataError(path, 0, Mix_GetError());
    }
    const int channel = Mix_PlayChannel(-1, effect.get(), times - 1);
    if (channel < 0) {
        return std::nullopt;
    }
    return channelVoices_.at(channel) = ++voices_;
}

std::optional<int> MixerDevice::channelOf(int voice) const {
    const auto* found = std::ranges::find(channelVoices_, voice);
    if (found == channelVoices_.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - channelVoices_.begin());
}

void MixerDevice::stop(int voice) {
    if (!isOpen_) {
        return;
    }
    if (voice == musicVoice_) {
        Mix_HaltMusic();
    } else if (const auto channel = channelOf(voice)) {
        Mix_HaltChannel(*channel);
    }
}

bool MixerDevice::isPlaying(int voice) {
    if (!isOpen_) {
        return false;
    }
    if (voice == musicVoice_) {
        return Mix_PlayingMusic() != 0;
    }
    const auto channel = channelOf(voice);
    return channel && Mix_Playing(*channel) != 0;
}

}  // namespace fuselo
