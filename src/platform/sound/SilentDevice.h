#pragma once

#include "platform/sound/Sound.h"

namespace fuselo {

/// The length of an Ogg Vorbis file, read from its first and last page. Throws a `DataError` for a
/// file that is none.
double oggSeconds(const std::string& path);

/// Plays nothing, for exactly as long as each sound lasts on the run's clock.
class SilentDevice : public SoundDevice {
public:
    std::optional<int> start(const std::string& path, bool isMusic, int times) override;
    void stop(int voice) override { endSeconds_.erase(voice); }
    bool isPlaying(int voice) override;

    std::vector<std::string> takeStarted() { return std::exchange(started_, {}); }

private:
    std::map<std::string, double> lengthSeconds_;
    std::map<int, double> endSeconds_;
    std::vector<std::string> started_;
    int voices_ = 0;
};

}  // namespace fuselo
