/*
 * Drives one three-frame clip through time by calling advanceTime directly, and checks its frame,
 * time, bounds and completion events. The hard cases are handlers that stop, dispose or release
 * the clip while advanceTime is still running.
 */
#include <gmock/gmock.h>

#include "foundation/tool/ReelProxy.h"
#include "platform/core/Error.h"
#include "platform/host/HeadlessHost.h"

namespace fuselo {
namespace {

/// Three frames of an eighth of a second each.
struct ReelProxyTest : testing::Test {
    // Counts each completion before running the extra action, so the count is right even when that
    // action drops the clip.
    void onComplete(const std::function<void()>& also = [] {}) {
        reel->addEventListener(Event::COMPLETE, {wholeRun(), [this, also] {
                                                     ++completions;
                                                     also();
                                                 }});
    }

    // Declared first, so it outlives the clip and the bitmaps below.
    HeadlessHost host;
    ReelTexture texture{{create<Bitmap>(10, 10), create<Bitmap>(40, 20, 2), create<Bitmap>(30, 10)},
                        {{-5, -5}, {-10, -5}, {-15, -5}}};
    Ref<ReelProxy> reel = create<ReelProxy>(texture, 8);
    int completions = 0;
};

TEST_F(ReelProxyTest, PassesOverFramesAndKeepsTheLeftoverTime) {
    reel->advanceTime(0.25);
    EXPECT_EQ(reel->currentFrame(), 2);
    reel->advanceTime(0.25);
    // One round lasts 0.375 seconds, so 0.5 leaves 0.125, the start of frame 1. Eighths are exact
    // in binary, which allows exact comparison.
    EXPECT_EQ(reel->currentTime(), 0.125);
    EXPECT_EQ(reel->localBounds(), (Rect{-10, -5, 20, 10}));

    onComplete([this] { EXPECT_EQ(reel->texture(), texture.displays[2]); });
    reel->advanceTime(0.75);
    // The 0.75 seconds are two whole rounds, each reported while the last frame shows, and end on
    // the same frame again.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(reel->texture(), texture.displays[1]);
}

TEST_F(ReelProxyTest, RestsOnItsLastFrameWithoutALoop) {
    reel->setLoop(false);
    onComplete();
    reel->advanceTime(0.5);
    reel->advanceTime(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(reel->currentFrame(), 2);
    EXPECT_TRUE(reel->isComplete());
}

TEST_F(ReelProxyTest, GoesOnFromWhatItsHandlerLeft) {
    reel->advanceTime(0.2);
    onComplete([this] { reel->stopAtFrame(1); });
    reel->advanceTime(0.3);
    // stopAtFrame counts from 1, unlike currentFrame, so 1 means the first picture. The 0.125
    // seconds left over after the round are not spent.
    EXPECT_EQ(reel->texture(), texture.displays[0]);
    EXPECT_EQ(reel->currentTime(), 0);
    EXPECT_FALSE(reel->isPlaying());
}

TEST_F(ReelProxyTest, StopsWhereItsHandlerDisposedAndDroppedIt) {
    const Weak<ReelProxy> weak = reel;
    reel->setFrameSound(0, "menuPress");
    // Gives up the last strong reference in the middle of advanceTime. Five seconds would hold 13
    // rounds, but no second completion may follow, nor the sound set on frame 0.
    onComplete([this] { std::exchange(reel, nullptr)->dispose(); });
    weak->advanceTime(5);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(host.takePlayedSounds(), testing::IsEmpty());
    EXPECT_FALSE(weak);
}

TEST_F(ReelProxyTest, ClampsFramesRetimesAndRefusesNonsense) {
    reel->stopAtFrame(10);
    EXPECT_EQ(reel->currentFrame(), 2);
    reel->setPivotX(15);
    // This frame's left edge is at -15, so 15 from that edge is the art's origin.
    EXPECT_EQ(reel->pivotX(), 0);

    reel->setCurrentFrame(1);
    reel->setFps(4);
    // The time is rescaled with the rate, so the clip stays on frame 1: 0.125 becomes 0.25.
    EXPECT_EQ(reel->currentTime(), 0.25);
    EXPECT_EQ(reel->totalTime(), 0.75);
    EXPECT_THAT([&] { reel->setFps(0); }, testing::ThrowsMessage<ArgumentError>("Invalid fps: 0"));
    EXPECT_THROW(reel->getFrameDuration(3), ArgumentError);
    EXPECT_THROW(create<ReelProxy>(ReelTexture()), ArgumentError);
}

}  // namespace
}  // namespace fuselo
