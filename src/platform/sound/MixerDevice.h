#pragma once

#include <array>
#include <cstdint>
#include <thread>

#include "platform/sound/Sound.h"

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): SDL_mixer's own name.

namespace fuselo {

/// The sound card, through SDL_mixer. Effects are decoded once and kept; music is streamed, one
/// piece at a time.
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

    /// The rate, sample format and number of speakers that the card was opened with.
    struct Format {
        int rate = 0;
        unsigned sample = 0;
        int speakers = 0;
        bool operator==(const Format&) const = default;
    };

    MixerDevice() = default;

    /// Opens the card, and answers whether that worked.
    bool openCard();
    std::optional<int> channelOf(int voice) const;

    bool isOpen_ = false;
    std::thread closing_;
    Format format_;

    /// On SDL's clock; none while something plays.
    std::optional<std::uint64_t> silentSinceMilliseconds_;

    std::map<std::string, Ref<Mix_Chunk>> effects_;
    Ref<_Mix_Music> music_;

    /// The voice that each channel played last.
    std::array<int, CHANNEL_COUNT> channelVoices_{};
    int musicVoice_ = 0;
    int voices_ = 0;
};

}  // namespace fuselo
