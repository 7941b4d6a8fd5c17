/*
 * Checks the search for the key that rules a frame, on a small track with two keys on frame 5.
 * Each frame is looked up from several starting guesses, which may change the effort but not the
 * answer.
 */
#include <gtest/gtest.h>

#include "platform/art/Track.h"

namespace fuselo {
namespace {

TEST(Track, FindsTheSameKeyWhereverTheSearchStartsAndTellsWhereThePoseStandsStill) {
    Track track;
    for (const auto& [at, x] : {std::pair{1.0, 0.0}, {5.0, 10.0}, {5.0, 20.0}, {9.0, 20.0}}) {
        track.keys.push_back({.at = at, .pose = {.x = x}});
    }
    // Before the first key the first holds; of two keys on one frame the later one does.
    struct Case {
        double frame;
        std::size_t key;
        bool still;
    };
    // A span is still when its pose cannot change: x goes from 0 to 10 after key 0, but keys 2 and
    // 3 both have 20, and nothing follows key 3.
    for (const Case& expected : std::vector<Case>{{0.5, 0, false},
                                                  {1, 0, false},
                                                  {4.99, 0, false},
                                                  {5, 2, true},
                                                  {8.5, 2, true},
                                                  {9, 3, true},
                                                  {100, 3, true}}) {
        // The last guess, 7, lies beyond the four keys and must be tolerated.
        for (const std::size_t near : {0, 1, 2, 3, 7}) {
            const Track::KeySpan span = track.spanAt(expected.frame, near);
            EXPECT_EQ(span.index, expected.key) << "frame " << expected.frame << " from " << near;
            EXPECT_EQ(span.still, expected.still) << "frame " << expected.frame;
            EXPECT_TRUE(span.holds(expected.frame)) << "frame " << expected.frame;
        }
        EXPECT_EQ(&track.keyAt(expected.frame), &track.keys[expected.key]);
    }
    // A span ends just before the next key, so frame 9 belongs to key 3 and not to key 2.
    EXPECT_FALSE(track.spanAt(6).holds(9));

    track.waves.push_back({&Pose::y, 1, 10, 0});
    EXPECT_FALSE(track.spanAt(100).still) << "a wave moves even the last key";
}

}  // namespace
}  // namespace fuselo
