/*
 * Checks which sounds SoundManger starts, holds back or resumes. takePlayedSounds() empties the
 * host's record of started sounds, so each check covers what began since the last one, while
 * playing() looks at what sounds at this moment. The steps within a test build on each other,
 * because the manager keeps its switches and its place in the playlist.
 */
#include <set>

#include <gmock/gmock.h>

#include "foundation/data/Cookie.h"
#include "platform/host/HeadlessHost.h"
#include "widgets/SoundManger.h"

namespace fuselo {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class SoundMangerTest : public testing::Test {
protected:
    static std::vector<std::string> playing() {
        std::vector<std::string> names;
        for (const auto& channel : theSounds().channels()) {
            // The channel list may hold ones that have stopped, so they are filtered out.
            if (channel->isPlaying()) {
                names.push_back(channel->name());
            }
        }
        return names;
    }

    HeadlessHost host;
    SoundManger& sound = SoundManger::getInstance();
};

TEST_F(SoundMangerTest, PlaysEachEffectOfATurnOnceAndNoneWhenSwitchedOff) {
    for (const auto* id : {"bomb", "dead", "bomb", "no such sound"}) {
        sound.createSound(id);
    }
    // Switched off after three valid requests and before the frame that plays them: those are
    // still heard, with "bomb" once, and "addBomb" is refused.
    sound.setSoundSwitch(false);
    sound.createSound("addBomb");
    EXPECT_THAT(host.takePlayedSounds(), IsEmpty());

    host.runFrames(1);
    EXPECT_THAT(host.takePlayedSounds(), UnorderedElementsAre("bomb", "dead"));
    EXPECT_FALSE(Cookie::instance().soundEnable());
}

TEST_F(SoundMangerTest, ThePlaylistAlternatesItsTwoSetsAndMovesOnInSilenceToo) {
    for (int level = 0; level < 4; ++level) {
        sound.createGameMusic();
        sound.nullGameMusic();
    }
    const auto tracks = host.takePlayedSounds();
    // The order inside a set is left open; the test fixes that the sets take turns, and the size
    // check below that four matches give four different tracks.
    const auto newer = AnyOf("gameMusic_1", "gameMusic_4");
    const auto older = AnyOf("gameMusic_2", "gameMusic_3");
    ASSERT_THAT(tracks, ElementsAre(newer, older, newer, older));
    EXPECT_EQ(std::set(tracks.begin(), tracks.end()).size(), 4U);

    sound.setMusicSwitch(false);
    // Silent, but it still uses up a turn, so the next track heard is the round's second,
    // tracks[1], and not its first.
    sound.createGameMusic();
    sound.setMusicSwitch(true);
    sound.restartGameMusic();
    EXPECT_THAT(host.takePlayedSounds(), ElementsAre(tracks[1]));
}

TEST_F(SoundMangerTest, AMatchTrackNeverPlaysTwiceAndResumesOnlyWithMusicOn) {
    sound.createGameMusic();
    const auto track = playing();
    sound.restartGameMusic();
    EXPECT_EQ(playing(), track);

    sound.pauseGameMusic();
    sound.setMusicSwitch(false);
    // Must start nothing while music is off, yet the paused track is kept and comes back below.
    sound.restartGameMusic();
    EXPECT_THAT(playing(), IsEmpty());

    sound.setMusicSwitch(true);
    sound.restartGameMusic();
    EXPECT_EQ(playing(), track);
}

TEST_F(SoundMangerTest, TheMenuMusicWaitsForAJingleUnlessAMatchStartsMeanwhile) {
    sound.createLevelFailedMusic();
    sound.createOverUiMusic();
    EXPECT_THAT(playing(), ElementsAre("levelFailed"));
    host.runSeconds(15);
    // The menu music has already begun after the jingle, so asking again must not add a second
    // "uiMusic" to the record.
    sound.createUiMusic();
    EXPECT_THAT(host.takePlayedSounds(), ElementsAre("levelFailed", "uiMusic"));
    sound.nullUiMusic();

    sound.createLevelCompleteMusic();
    sound.createOverUiMusic();
    host.runSeconds(15);
    EXPECT_THAT(playing(), ElementsAre("uiMusic"));
    sound.nullUiMusic();

    sound.createLevelCompleteMusic();
    sound.createOverUiMusic();
    // Withdraws the menu music while it is still waiting, so nothing follows when the jingle ends.
    sound.nullUiMusic();
    host.runSeconds(15);
    EXPECT_THAT(playing(), IsEmpty());
}

}  // namespace
}  // namespace fuselo
