/*
 * Checks how a PixelClip plays a row of still images inside a container, and how PixelList keeps
 * such images by name. The first test fetches the images under the name the clip used, then steps
 * the host and notes which of them the holder shows after each frame. The second covers a source
 * that gives nothing to see, and the clearing of the list.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "legacy/utils/PixelClip.h"
#include "platform/display/Clip.h"
#include "platform/display/Picture.h"
#include "platform/display/Shape.h"
#include "platform/host/HeadlessHost.h"

namespace fuselo::legacy {
namespace {

Ref<Clip> clipOf(int frames) {
    auto clip = create<Clip>();
    clip->setTotalFrames(frames);
    return clip;
}

TEST(PixelClip, ShowsEachImageForFourFramesAndTurnsRoundAfterTheNextOne) {
    HeadlessHost host;
    const auto container = create<Container>();
    PixelClip clip(container, clipOf(10), "icon",
                   {.extraWidth = 10, .extraHeight = 20, .xOffset = 2});
    // The name decides here: a one-frame clip still gets the four images stored for the ten-frame
    // one.
    const auto images = PixelList::instance().checkOut("icon", clipOf(1));
    ASSERT_EQ(images.size(), 4u);
    const auto holder = container->childAs<Container>(0);
    EXPECT_EQ(holder->position(), (Point{12, 5}));

    const auto watch = [&](int frames) {
        std::string shown;
        for (; frames > 0; --frames) {
            host.runFrames(1);
            const auto image = std::ranges::find(images, holder->childAs<Picture>(0)->bitmap());
            shown += std::to_string(image - images.begin());
        }
        return shown;
    };
    EXPECT_EQ(watch(5), "00001");
    clip.playBack();
    // Image 1 has had one frame, so three more follow. Image 2 still gets its four before the
    // order runs back through 1 and 0 and wraps to 3.
    EXPECT_EQ(watch(16), "1112222111100003");
    clip.removeSelf();
    EXPECT_EQ(watch(8), "33333333");
    EXPECT_EQ(container->numChildren(), 0);
}

TEST(PixelClip, ShowsNothingOfASourceWithoutImagesAndForgetsClearedNames) {
    HeadlessHost host;
    const auto container = create<Container>();
    const PixelClip clip(container, create<Shape>(), "icon");
    host.runFrames(9);
    EXPECT_TRUE(container->localBounds().empty());

    PixelList& list = PixelList::instance();
    EXPECT_EQ(list.checkOut("icon", create<Container>()).size(), 1u);
    list.clear();
    EXPECT_EQ(list.checkOut("icon", clipOf(4)).size(), 2u);
}

}  // namespace
}  // namespace fuselo::legacy
