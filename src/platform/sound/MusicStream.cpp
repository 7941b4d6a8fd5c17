#include "platform/sound/MusicStream.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/core/Error.h"

namespace fuselo {

namespace {

/// About a fifth of a second: the decoder is woken every eighth buffer or so, and a batch takes
/// about a millisecond, while the card's lock is held.
constexpr std::size_t BATCH_FRAMES = 8192;

/// What the decoder is asked for at a time; it answers at most one block.
constexpr std::size_t READ_BYTES = 4096;

constexpr std::size_t SAMPLE_BYTES = 2;

}  // namespace

/// The open file and, when the card wants another format, the converter to it.
struct MusicStream::Decoder {
    OggVorbis_File file{};
    bool isOpen = false;
    std::size_t frameBytes = 0;
    SDL_AudioStream* converter = nullptr;
    std::vector<std::uint8_t> pending;

    Decoder() = default;
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() {
        if (converter != nullptr) {
            SDL_FreeAudioStream(converter);
        }
        if (isOpen) {
            ov_clear(&file);
        }
    }
};

MusicStream::MusicStream(const std::string& path, const CardFormat& card)
    : path_(path), card_(card), decoder_(std::make_unique<Decoder>()) {
    Decoder& decoder = *decoder_;
    if (ov_fopen(path.c_str(), &decoder.file) != 0) {
        throw DataError(path, 0, "this is not an Ogg Vorbis file");
    }
    decoder.isOpen = true;
    const vorbis_info* info = ov_info(&decoder.file, -1);
    const auto frames =
        static_cast<std::size_t>(std::max<ogg_int64_t>(ov_pcm_total(&decoder.file, -1), 0));
    decoder.frameBytes = SAMPLE_BYTES * static_cast<std::size_t>(info->channels);
    const CardFormat source{static_cast<int>(info->rate), AUDIO_S16SYS, info->channels};
    // A batch more than the piece: the last one is read into a batch's room before it is cut to
    // what came, and a piece that outgrew its room would be copied whole on the sound thread.
    if (source == card) {
        decoded_.reserve((frames + BATCH_FRAMES) * decoder.frameBytes);
        return;
    }
    decoder.converter = SDL_NewAudioStream(
        AUDIO_S16SYS, static_cast<Uint8>(info->channels), static_cast<int>(info->rate),
        static_cast<SDL_AudioFormat>(card.sample), static_cast<Uint8>(card.speakers), card.rate);
    if (decoder.converter == nullptr) {
        throw DataError(path, 0, SDL_GetError());
    }
    // The converter may give a few frames more than the rates say.
    const std::size_t cardFrames =
        frames * static_cast<std::size_t>(card.rate) / static_cast<std::size_t>(info->rate) +
        BATCH_FRAMES;
    decoded_.reserve(cardFrames * static_cast<std::size_t>(card.speakers) *
                     SDL_AUDIO_BITSIZE(card.sample) / 8);
}

MusicStream::~MusicStream() = default;

void MusicStream::restart(int times) {
    positionBytes_ = 0;
    timesLeft_ = std::max(times, 1);
}

std::size_t MusicStream::read(std::span<std::uint8_t> out) {
    std::size_t written = 0;
    while (written < out.size() && timesLeft_ > 0) {
        if (positionBytes_ < decoded_.size()) {
            const std::size_t count =
                std::min(out.size() - written, decoded_.size() - positionBytes_);
            std::memcpy(out.data() + written, decoded_.data() + positionBytes_, count);
            written += count;
            positionBytes_ += count;
        } else if (decoder_) {
            decodeBatch();
        } else {
            positionBytes_ = 0;
            --timesLeft_;
            if (decoded_.empty()) {
                timesLeft_ = 0;
            }
        }
    }
    return written;
}

void MusicStream::decodeBatch() {
    Decoder& decoder = *decoder_;
    std::vector<std::uint8_t>& target = decoder.converter != nullptr ? decoder.pending : decoded_;
    const std::size_t start = target.size();
    const std::size_t batchBytes = BATCH_FRAMES * decoder.frameBytes;
    target.resize(start + batchBytes);
    std::size_t filled = 0;
    bool ended = false;
    while (filled < batchBytes && !ended) {
        int section = 0;
        const long got =
            ov_read(&decoder.file, reinterpret_cast<char*>(target.data() + start + filled),
                    static_cast<int>(std::min(batchBytes - filled, READ_BYTES)),
                    SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, SAMPLE_BYTES, 1, &section);
        // A damaged stretch ends the piece, as it does for the mixer's own player.
        ended = got <= 0;
        filled += ended ? 0 : static_cast<std::size_t>(got);
    }
    target.resize(start + filled);
    if (decoder.converter != nullptr) {
        SDL_AudioStreamPut(decoder.converter, target.data(), static_cast<int>(target.size()));
        target.clear();
        if (ended) {
            SDL_AudioStreamFlush(decoder.converter);
        }
        const auto available =
            static_cast<std::size_t>(std::max(SDL_AudioStreamAvailable(decoder.converter), 0));
        const std::size_t before = decoded_.size();
        decoded_.resize(before + available);
        const int got = SDL_AudioStreamGet(decoder.converter, decoded_.data() + before,
                                           static_cast<int>(available));
        decoded_.resize(before + static_cast<std::size_t>(std::max(got, 0)));
    }
    if (ended) {
        decoder_.reset();
    }
}

}  // namespace fuselo
