#include "platform/sound/MixerDevice.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/Error.h"

namespace fuselo {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;

}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(CHANNEL_COUNT);
    return std::unique_ptr<MixerDevice>(new MixerDevice());
}

MixerDevice::~MixerDevice() {
    Mix_HaltChannel(-1);
    effects_.clear();
    music_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<int> MixerDevice::start(const std::string& path, bool isMusic, int times) {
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
    if (voice == musicVoice_) {
        Mix_HaltMusic();
    } else if (const auto channel = channelOf(voice)) {
        Mix_HaltChannel(*channel);
    }
}

bool MixerDevice::isPlaying(int voice) {
    if (voice == musicVoice_) {
        return Mix_PlayingMusic() != 0;
    }
    const auto channel = channelOf(voice);
    return channel && Mix_Playing(*channel) != 0;
}

}  // namespace fuselo
