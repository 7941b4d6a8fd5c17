/*
 * Stands in for a sound card by arithmetic alone: `start` works out when a playing would end on
 * the run's clock, and `isPlaying` compares that time with the clock. A file is read once for its
 * length, which is then kept by path. Voice numbers count up from 1 and are not reused.
 */
#include "platform/sound/SilentDevice.h"

#include "platform/core/Error.h"
#include "platform/core/Files.h"

namespace fuselo {

namespace {

/// A long run that nobody asks remembers no more than this.
constexpr std::size_t MAX_REMEMBERED = 4096;

std::uint64_t littleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        // The first byte is the lowest: 44 AC 00 00 gives 68 + 172 * 256 = 44100.
        value |= std::uint64_t{static_cast<unsigned char>(bytes[index])} << (8 * index);
    }
    return value;
}

}  // namespace

double oggSeconds(const std::string& path) {
    constexpr std::size_t RATE_OFFSET = 12;
    constexpr std::size_t SAMPLE_COUNT_OFFSET = 6;
    const std::string content = readFile(path);
    const std::string_view bytes = content;
    const auto header = bytes.find("\x01vorbis");
    const auto lastPage = bytes.rfind(std::string_view("OggS\0", 5));
    if (header == bytes.npos || lastPage == bytes.npos || lastPage < header + RATE_OFFSET + 4 ||
        lastPage + SAMPLE_COUNT_OFFSET + 8 > bytes.size()) {
        throw DataError(path, 0, "this is not an Ogg Vorbis file");
    }
    // The rate follows a 7-byte signature, a 4-byte version and 1 channel byte, hence offset 12.
    // The last page's granule position counts the samples up to its end.
    const auto rate = littleEndian(bytes.substr(header + RATE_OFFSET, 4));
    const auto samples = littleEndian(bytes.substr(lastPage + SAMPLE_COUNT_OFFSET, 8));
    return static_cast<double>(samples) / static_cast<double>(std::max<std::uint64_t>(rate, 1));
}

std::optional<int> SilentDevice::start(const std::string& path, bool /*isMusic*/, int times) {
    if (!lengthSeconds_.contains(path)) {
        lengthSeconds_[path] = oggSeconds(path);
    }
    if (started_.size() == MAX_REMEMBERED) {
        started_.erase(started_.begin());
    }
    started_.push_back(fileStem(path));
    endSeconds_[++voices_] = clockSeconds() + lengthSeconds_[path] * times;
    return voices_;
}

bool SilentDevice::isPlaying(int voice) {
    const auto end = endSeconds_.find(voice);
    if (end != endSeconds_.end() && clockSeconds() < end->second) {
        return true;
    }
    // Drops the entry of a voice that has run out; for an unknown voice this does nothing.
    stop(voice);
    return false;
}

}  // namespace fuselo
