/*
 * Finds sound files by name, starts them on the host's device and follows each playing through a
 * channel. `play` adds the channel, and `update` asks the device about it and sends COMPLETE at
 * its end. A stopped channel stays in the list until the next `update`, which drops it without an
 * event.
 */
#include "platform/sound/Sound.h"

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/host/Host.h"

namespace fuselo {

void SoundChannel::stop() {
    // The flag makes a second stop, or one after the end, do nothing.
    if (std::exchange(playing_, false)) {
        theHost().soundDevice()->stop(voice_);
    }
}

Sounds::Sounds() {
    addFolder(assetPath("sound"));
    addFolder(assetPath("music"), true);
}

void Sounds::addFolder(const std::string& folder, bool isMusic) {
    for (const std::string& path : findFiles(folder, ".ogg")) {
        // A later file with the same stem replaces the earlier one, so in the constructor music
        // wins over a sound of that name.
        files_[fileStem(path)] = {path, isMusic};
    }
}

bool Sounds::has(std::string_view name) const {
    return files_.contains(name);
}

std::vector<std::string> Sounds::names() const {
    std::vector<std::string> all;
    for (const auto& file : files_) {
        all.push_back(file.first);
    }
    return all;
}

const Sounds::File& Sounds::fileOf(std::string_view name) const {
    const auto found = files_.find(name);
    if (found == files_.end()) {
        throw LookupError(concat("there is no sound '", name, "' in ", assetPath()));
    }
    return found->second;
}

const std::string& Sounds::pathOf(std::string_view name) const {
    return fileOf(name).path;
}

Ref<SoundChannel> Sounds::play(std::string_view name, int times) {
    const File& file = fileOf(name);
    SoundDevice* device = theHost().soundDevice();
    const auto voice =
        device ? device->start(file.path, file.isMusic, std::max(times, 1)) : std::nullopt;
    if (!voice) {
        return nullptr;
    }
    auto channel = create<SoundChannel>();
    channel->name_ = name;
    channel->voice_ = *voice;
    channels_.push_back(channel);
    return channel;
}

void Sounds::update() {
    if (channels_.empty()) {
        return;
    }
    // Listeners may start or stop sounds, which could change `channels_` during the loop, so a
    // copy is walked. A channel they start is first asked about in the next update.
    for (const auto& channel : std::vector(channels_)) {
        if (channel->playing_ && !theHost().soundDevice()->isPlaying(channel->voice_)) {
            channel->playing_ = false;
            channel->dispatchEvent(Event::COMPLETE);
        }
    }
    std::erase_if(channels_, [](const auto& channel) { return !channel->playing_; });
}

Sounds& theSounds() {
    return perRun<Sounds>();
}

}  // namespace fuselo
