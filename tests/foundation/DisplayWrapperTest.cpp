/*
 * Checks how the display wrappers order armatures among their children, fold rotation, measure
 * pivots and share frames between clips. Both tests create a HeadlessHost before any display
 * object, and the expected numbers follow from the small bitmaps and offsets given in the test.
 */
#include <gtest/gtest.h>

#include "foundation/tool/ImageProxy.h"
#include "foundation/tool/ReelProxy.h"
#include "foundation/tool/SpriteProxy.h"
#include "platform/host/HeadlessHost.h"
#include "platform/skeleton/ArmatureFactory.h"
#include "support/TestArt.h"

namespace fuselo {
namespace {

TEST(DisplayWrappers, PutArmaturesOnTopOnlyForMinusOneAndKeepTurnsWithinAHalfCircle) {
    HeadlessHost host;
    addTestArt(R"(<armature name="tool" rate="10"><bone name="tip" draw="dot"/>
        <animation name="normal" loop="true"/></armature>)");
    ArmatureFactory factory;
    factory.loadPack("test");
    const auto layer = create<SpriteProxy>();
    const auto floor = create<SpriteProxy>();
    layer->addChild(floor);
    const auto top = factory.buildArmature("tool");
    const auto bottom = factory.buildArmature("tool");
    layer->addArmatureAt(top, -1);
    // Without an index the armature goes to the very bottom. The layer then holds bottom, floor,
    // top, and adding under, also without an index, moves them to 1, 2 and 3.
    layer->addArmatureAt(bottom);
    const auto under = create<SpriteProxy>();
    layer->addChildAt(under);
    ASSERT_EQ(layer->numChildren(), 4);
    EXPECT_EQ(layer->getChildAt(3), top->display());
    EXPECT_EQ(layer->getChildAt(1), bottom->display());
    EXPECT_EQ(layer->getChildAt(0), under);

    layer->setRotation(3 * PI / 2);
    EXPECT_NEAR(layer->rotation(), -PI / 2, 1e-12);
    layer->setRotation(4);
    EXPECT_NEAR(layer->rotation(), 4 - 2 * PI, 1e-12);
}

TEST(DisplayWrappers, MeasureAPicturesPivotFromTheArtsOriginAndAClipsFromItsFrame) {
    HeadlessHost host;
    const SpriteTexture texture{create<Bitmap>(60, 40, 2), {-15, -10}, 2};
    const auto picture = create<ImageProxy>(texture);
    // The 60 by 40 bitmap has scale 2, so it measures 30 by 20.
    EXPECT_EQ(picture->localBounds(), (Rect{-15, -10, 30, 20}));
    picture->setPivotX(15);
    picture->setX(100);
    EXPECT_EQ(picture->pivotX(), 15);
    // The left edge is 100 - 15 - 15 = 70, because the pivot counts from the art's origin.
    EXPECT_EQ(picture->getBounds(nullptr).x, 70);

    const ReelTexture frames{{create<Bitmap>(20, 20), create<Bitmap>(10, 10)},
                             {{-10, -20}, {0, 0}}};
    const auto first = create<ReelProxy>(frames, 10);
    const auto second = create<ReelProxy>(frames, 10);
    first->setPivotY(20);
    // Counted from the frame's top edge, a pivot of 20 falls on the origin, so the top is at -20.
    // Counted as for the picture it would be -40.
    EXPECT_EQ(first->getBounds(nullptr).y, -20);
    first->advanceTime(0.15);
    first->dispose();
    second->advanceTime(0.05);
    EXPECT_EQ(first->currentFrame(), 1);
    EXPECT_EQ(second->currentFrame(), 0);
    second->advanceTime(0.05);
    EXPECT_EQ(second->texture(), frames.displays[1]);
}

}  // namespace
}  // namespace fuselo
