#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace fuselo {

/// The rate, sample format (SDL's numbering) and number of speakers of a sound card.
struct CardFormat {
    int rate = 0;
    unsigned sample = 0;
    int speakers = 0;
    bool operator==(const CardFormat&) const = default;
};

/// One piece of music, played a number of times in a row in the card's format.
///
/// It decodes a fifth of a second at a time rather than a block per buffer, so the decoder's
/// tables are loaded into the cache once for many blocks, and it keeps what it decoded: the
/// second and later times, and a `restart`, only copy. A minute of music keeps about ten
/// megabytes. The bytes are those the mixer's own music player gives: Vorbis decoded to 16 bits,
/// then converted to the card's format where that differs.
///
/// It is not thread-safe: its owner keeps the card's thread and its own apart.
class MusicStream {
public:
    /// Opens the file; a `DataError` when it is no Ogg Vorbis.
    MusicStream(const std::string& path, const CardFormat& card);
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;
    ~MusicStream();

    const std::string& path() const { return path_; }
    const CardFormat& card() const { return card_; }

    /// Plays it from its beginning, that many times.
    void restart(int times);
    void stop() { timesLeft_ = 0; }
    bool isPlaying() const { return timesLeft_ > 0; }

    /// Writes the next bytes and answers how many; fewer than asked only at the end.
    std::size_t read(std::span<std::uint8_t> out);

private:
    struct Decoder;

    /// Decodes one batch more, or the rest when less is left; closes the file at its end.
    void decodeBatch();

    std::string path_;
    CardFormat card_;
    std::unique_ptr<Decoder> decoder_;
    std::vector<std::uint8_t> decoded_;
    std::size_t positionBytes_ = 0;
    int timesLeft_ = 0;
};

}  // namespace fuselo
