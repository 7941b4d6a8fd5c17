#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Time.h"

namespace fuselo {

/// One playing of a sound. It sends COMPLETE when it has played to its end, but not when stopped.
/// The sound plays on whether or not anybody keeps the channel.
class SoundChannel : public EventDispatcher {
public:
    const std::string& name() const { return name_; }
    bool isPlaying() const { return playing_; }
    void stop();

private:
    friend class Sounds;

    std::string name_;
    int voice_ = 0;
    bool playing_ = true;
};

/// What makes the noise: the sound card, or its silent stand-in on virtual time.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    /// Answers a number that names this playing, or none when it cannot be played.
    virtual std::optional<int> start(const std::string& path, bool isMusic, int times) = 0;
    virtual void stop(int voice) = 0;
    virtual bool isPlaying(int voice) = 0;
};

/// The run's sounds by name: the Ogg files of `assets/sound` and, streamed, of `assets/music`.
class Sounds {
public:
    Sounds();

    void addFolder(const std::string& folder, bool isMusic = false);
    bool has(std::string_view name) const;
    std::vector<std::string> names() const;
    const std::string& pathOf(std::string_view name) const;

    /// Plays it that many times in a row. Null without a device; an unknown name is a
    /// `LookupError`.
    Ref<SoundChannel> play(std::string_view name, int times = 1);

    /// The channels that are playing, oldest first.
    const std::vector<Ref<SoundChannel>>& channels() const { return channels_; }

    /// Ends the channels that have run out. The host calls it once a frame.
    void update();

private:
    struct File {
        std::string path;
        bool isMusic;
    };

    const File& fileOf(std::string_view name) const;

    std::map<std::string, File, std::less<>> files_;
    std::vector<Ref<SoundChannel>> channels_;
};

/// The sounds of this run.
Sounds& theSounds();

}  // namespace fuselo
