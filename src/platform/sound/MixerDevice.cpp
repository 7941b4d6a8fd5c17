/*
 * Plays effects on mixer channels and one piece of music through a hook, and numbers the voices of
 * both from one counter. `start` opens a rested card when it must, and `rest` closes a silent one
 * on a separate thread, which `openCard` and the destructor join before they go on. The hook runs
 * on the card's thread, so while it is set the stream is swapped, restarted, stopped and read
 * under `musicLock_`.
 */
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
        // The destructor then finds `isOpen_` false, skips the card and gives back the audio
        // system started above.
        device.reset();
    }
    return device;
}

MixerDevice::~MixerDevice() {
    if (closing_.joinable()) {
        closing_.join();
    }
    if (isOpen_) {
        // The hook goes first and the channels halt next, so the card's thread no longer uses the
        // music and effects freed below.
        Mix_HookMusic(nullptr, nullptr);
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
    CardFormat format;
    Uint16 sample = 0;
    Mix_QuerySpec(&format.rate, &sample, &format.speakers);
    format.sample = sample;
    // Music needs no such step, because `start` compares the stream's own format with `format_`.
    if (std::exchange(format_, format) != format) {
        effects_.clear();
    }
    Mix_HookMusic(&MixerDevice::feedMusic, this);
    isOpen_ = true;
    silentSinceMilliseconds_.reset();
    return true;
}

void MixerDevice::rest() {
    if (!isOpen_) {
        return;
    }
    // The mixer's count covers channels only, so the hooked music is asked for separately.
    if (Mix_Playing(-1) != 0 || isPlaying(musicVoice_)) {
        silentSinceMilliseconds_.reset();
        return;
    }
    const std::uint64_t now = SDL_GetTicks64();
    // Silence first seen at 10000 closes the card at the first call from 13000 on, unless a sound
    // starts in between.
    if (!silentSinceMilliseconds_) {
        silentSinceMilliseconds_ = now;
    } else if (now - *silentSinceMilliseconds_ >= REST_AFTER_MILLISECONDS) {
        // The music stays decoded for a start again after a pause.
        Mix_HookMusic(nullptr, nullptr);
        // Assigning over a running thread would end the program; `openCard` has joined the last
        // one before `isOpen_` could be true again.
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
        // The file is opened, and the one before closed, outside the lock.
        auto next = music_ && music_->path() == path && music_->card() == format_
                        ? nullptr
                        : std::make_unique<MusicStream>(path, format_);
        {
            const std::scoped_lock lock(musicLock_);
            if (next) {
                // `next` now holds the former stream and outlives the lock's block.
                std::swap(music_, next);
            }
            music_->restart(times);
        }
        return musicVoice_ = ++voices_;
    }
    auto& effect = effects_[path];
    if (!effect) {
        effect.reset(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
    }
    // A failed load leaves an empty entry, so the next start tries the file again.
    if (!effect) {
        throw DataError(path, 0, Mix_GetError());
    }
    // The mixer counts repeats after the first playing, so 3 times is passed as 2. With every
    // channel busy it gives -1, and the effect is not played.
    const int channel = Mix_PlayChannel(-1, effect.get(), times - 1);
    if (channel < 0) {
        return std::nullopt;
    }
    // The channel's former voice is forgotten: if it was 5 and is now 9, `stop(5)` finds no
    // channel and cannot cut the new sound.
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
        const std::scoped_lock lock(musicLock_);
        if (music_) {
            music_->stop();
        }
    } else if (const auto channel = channelOf(voice)) {
        Mix_HaltChannel(*channel);
    }
}

bool MixerDevice::isPlaying(int voice) {
    if (!isOpen_) {
        return false;
    }
    if (voice == musicVoice_) {
        const std::scoped_lock lock(musicLock_);
        return music_ && music_->isPlaying();
    }
    // A finished voice keeps its channel until another takes it, so finding one is not enough.
    const auto channel = channelOf(voice);
    return channel && Mix_Playing(*channel) != 0;
}

void MixerDevice::feedMusic(void* device, std::uint8_t* stream, int bytes) {
    auto& self = *static_cast<MixerDevice*>(device);
    const std::scoped_lock lock(self.musicLock_);
    const auto& music = self.music_;
    if (music && music->isPlaying()) {
        // The mixer has cleared the buffer, so what the music leaves is silence.
        music->read({stream, static_cast<std::size_t>(bytes)});
    }
}

}  // namespace fuselo
