#pragma once

#include <array>

#include "platform/sound/Sound.h"

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): SDL_mixer's own name.

namespace fuselo {

/// The sound card, through SDL_mixer. Effects are decoded once and kept; music is streamed, one
/// piece at a time.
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

private:
    static constexpr int CHANNEL_COUNT = 32;

    MixerDevice() = default;

    std::optional<int> channelOf(int voice) const;

    std::map<std::string, Ref<Mix_Chunk>> effects_;
    Ref<_Mix_Music> music_;

    /// The voice that each channel played last.
    std::array<int, CHANNEL_COUNT> channelVoices_{};
    int musicVoice_ = 0;
    int voices_ = 0;
};

}  // namespace fuselo
