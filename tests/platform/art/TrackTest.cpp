#include <gtest/gtest.h>

#include "platform/art/Track.h"

namespace fuselo {
namespace {

TEST(Track, FindsTheSameKeyWhereverTheSearchStarts) {
    Track track;
    for (const double at : {1.0, 5.0, 5.0, 9.0}) {
        track.keys.push_back({.at = at});
    }
    // Before the first key the first holds; of two keys on one frame the later one does.
    const std::vector<std::pair<double, std::size_t>> cases = {{0.5, 0}, {1, 0}, {4.99, 0}, {5, 2},
                                                               {8.5, 2}, {9, 3}, {100, 3}};
    for (const auto& [frame, expected] : cases) {
        for (const std::size_t near : {0, 1, 2, 3, 7}) {
            EXPECT_EQ(track.keyIndexAt(frame, near), expected)
                << "frame " << frame << " from key " << near;
        }
        EXPECT_EQ(&track.keyAt(frame), &track.keys[expected]) << "frame " << frame;
    }
}

}  // namespace
}  // namespace fuselo
