/*
 * Turns a name into a clip frame, and picks random frames for the parts of two robots.
 */
#include "ui/utils/Frames.h"

#include <algorithm>

#include "platform/core/Chance.h"
#include "platform/display/Clip.h"

namespace fuselo {

int frameFor(std::string_view name, std::span<const std::string_view> names) {
    // Frames count from 1: in high, medium, low, the name medium has index 1 and gives frame 2.
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? 1 : static_cast<int>(found - names.begin()) + 1;
}

void shuffleHeroLooks(Container& art) {
    for (const auto* path :
         {"robot_B.head.hair", "robot_R.head.hair", "robot_R.body", "robot_B.body"}) {
        const Ref<Clip> part = art.clip(path);
        part->gotoAndStop(randomIndex(part->totalFrames()) + 1);
    }
}

}  // namespace fuselo
