#include <cstdlib>
#include <fstream>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/sound/MusicStream.h"

namespace fuselo {
namespace {

/// A card of that rate on SDL's silent driver, and the format that the mixer opened it with.
class MusicStreamOnACard : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
        ASSERT_EQ(Mix_OpenAudio(GetParam(), MIX_DEFAULT_FORMAT, 2, 1024), 0);
        Uint16 sample = 0;
        Mix_QuerySpec(&card_.rate, &sample, &card_.speakers);
        card_.sample = sample;
    }

    void TearDown() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// The whole piece once, as the mixer decodes and converts it.
    static std::vector<std::uint8_t> mixerBytes(const std::string& path) {
        const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(path.c_str()),
                                                                     Mix_FreeChunk);
        EXPECT_TRUE(chunk);
        return chunk ? std::vector<std::uint8_t>(chunk->abuf, chunk->abuf + chunk->alen)
                     : std::vector<std::uint8_t>{};
    }

    /// Reads in pieces of that many bytes until the stream gives fewer.
    static std::vector<std::uint8_t> readAll(MusicStream& stream, std::size_t pieceBytes) {
        std::vector<std::uint8_t> all;
        std::vector<std::uint8_t> piece(pieceBytes);
        std::size_t got = 0;
        do {
            got = stream.read(piece);
            all.insert(all.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(got));
        } while (got == pieceBytes);
        return all;
    }

    CardFormat card_;
};

TEST_P(MusicStreamOnACard, PlaysWhatTheMixerDecodesAsOftenAsAsked) {
    const std::string path = assetPath("sound/levelFailed.ogg");
    const auto once = mixerBytes(path);
    MusicStream stream(path, card_);
    stream.restart(3);
    // Pieces that end neither on a batch nor on a block.
    const auto played = readAll(stream, 4100);
    EXPECT_FALSE(stream.isPlaying());
    std::vector<std::uint8_t> more(64);
    EXPECT_EQ(stream.read(more), 0U);
    ASSERT_EQ(played.size() % 3, 0U);
    const std::size_t length = played.size() / 3;
    const auto time = [&](std::size_t index) {
        return std::vector(played.begin() + static_cast<std::ptrdiff_t>(index * length),
                           played.begin() + static_cast<std::ptrdiff_t>((index + 1) * length));
    };
    EXPECT_EQ(time(1), time(0));
    EXPECT_EQ(time(2), time(0));
    if (card_.rate == 44100) {
        EXPECT_EQ(time(0), once);
    } else {
        // The converter loses a few frames at the seams of the pieces that it is given, and
        // the mixer converts the whole piece at once.
        EXPECT_NEAR(static_cast<double>(length), static_cast<double>(once.size()),
                    static_cast<double>(once.size()) * 0.005);
    }
}

TEST_P(MusicStreamOnACard, StartsAgainFromTheBeginningAndStops) {
    const std::string path = assetPath("music/uiMusic.ogg");
    MusicStream stream(path, card_);
    stream.restart(100);
    std::vector<std::uint8_t> first(200000);
    ASSERT_EQ(stream.read(first), first.size());
    std::vector<std::uint8_t> later(first.size());
    ASSERT_EQ(stream.read(later), later.size());
    EXPECT_NE(later, first);
    stream.restart(1);
    ASSERT_EQ(stream.read(later), later.size());
    EXPECT_EQ(later, first);
    stream.stop();
    EXPECT_FALSE(stream.isPlaying());
    EXPECT_EQ(stream.read(later), 0U);
}

INSTANTIATE_TEST_SUITE_P(, MusicStreamOnACard, testing::Values(44100, 48000),
                         [](const auto& info) { return std::to_string(info.param); });

TEST(MusicStream, RefusesAFileThatIsNoOggVorbis) {
    const std::string path = testing::TempDir() + "noise.ogg";
    std::ofstream(path) << "OggS but nothing after it";
    EXPECT_THROW(MusicStream(path, {44100, AUDIO_S16SYS, 2}), DataError);
}

}  // namespace
}  // namespace fuselo
