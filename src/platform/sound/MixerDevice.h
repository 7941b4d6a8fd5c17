#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <thread>

#include "platform/sound/MusicStream.h"
#include "platform/sound/Sound.h"

struct Mix_Chunk;

namespace fuselo {

/// The sound card, through SDL_mixer. Effects are decoded once and kept; music is one
/// `MusicStream` at a time, which the mixer asks for its bytes before it adds the effects.
///
/// An open card is fed all the time, silence included, by a thread of SDL's that wakes for every
/// buffer. So once nothing has played for a while, `rest` closes it, and the next sound opens it
/// again; the audio system itself stays up, which makes that take a millisecond or two. Closing
/// waits for the card to drain, so it runs on a thread of its own, which whatever touches the
/// mixer next waits for. Effects are decoded for the card's format, so they are decoded again if
/// it opens with another.
class MixerDevice : public SoundDevice {
public:
    /// Null when there is no sound card.
    static std::unique_ptr<MixerDevice> open();

    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;
    ~MixerDevice() override;

    std::optional<int> start(const std::string& path, bool isMusic, int times) override;
    void stop(int voice) override;
    bool isPlaying(int voice) override;

    /// Closes the card when it has been silent long enough. The host calls it once a frame.
    void rest();
    bool isOpen() const { return isOpen_; }

private:
    static constexpr int CHANNEL_COUNT = 32;

    MixerDevice() = default;

    /// Called by the card's thread for the music of each buffer.
    static void feedMusic(void* device, std::uint8_t* stream, int bytes);

    /// Opens the card, and answers whether that worked.
    bool openCard();
    std::optional<int> channelOf(int voice) const;

    bool isOpen_ = false;
    std::thread closing_;
    CardFormat format_;

    /// On SDL's clock; none while something plays.
    std::optional<std::uint64_t> silentSinceMilliseconds_;

    std::map<std::string, Ref<Mix_Chunk>> effects_;
    /// Kept after it ends, so that playing it again decodes nothing. The card's thread reads it
    /// under `musicLock_`.
    std::unique_ptr<MusicStream> music_;
    std::mutex musicLock_;

    /// The voice that each channel played last.
    std::array<int, CHANNEL_COUNT> channelVoices_{};
    int musicVoice_ = 0;
    int voices_ = 0;
};

}  // namespace fuselo
