/*
 * Checks the order in which GameEngine calls its handlers, frame by frame, on a headless host.
 * Each handler adds its letter to a shared log. run() empties that log first and parts the frames
 * by blanks, so a frame without calls still shows as a gap.
 */
#include <gtest/gtest.h>

#include "legacy/gameengine/GameEngine.h"
#include "platform/host/HeadlessHost.h"

namespace fuselo::legacy {
namespace {

class EarlierFrameLoop : public testing::Test {
protected:
    Handler note(char letter) {
        return {&engine, [this, letter] { log += letter; }};
    }

    /// What ran in each of the next frames, parted by blanks.
    std::string run(int frames) {
        log.clear();
        for (int frame = 0; frame < frames; ++frame) {
            log += frame > 0 ? " " : "";
            host.runFrames(1);
        }
        return log;
    }

    HeadlessHost host;
    GameEngine engine;
    std::string log;
};

TEST_F(EarlierFrameLoop, RunsItsListsInOrderAndTheTweensOnEveryFourthRunningFrame) {
    engine.addDeadHandler(note('d'));
    engine.addBrickExplosionHandler(note('x'));
    engine.addTweenHandler(note('T'));
    engine.addMovHandler(note('m'));
    engine.addEngineHandler(note('e'));
    engine.addAIEngineHandler(note('a'));
    engine.addBlast(note('f'));
    engine.addBombHandler(note('b'));
    engine.addSeqEngineHandler(note('s'));
    EXPECT_EQ(run(1), "");

    // The second start adds no second pass. Tweens run in the fifth running frame and then in the
    // ninth, since the stopped frame is not counted.
    engine.start();
    engine.start();
    EXPECT_EQ(run(5), "sbfaemxd sbfaemxd sbfaemxd sbfaemxd sbfaemTxd");
    run(2);
    engine.stop();
    EXPECT_EQ(run(1), "");
    engine.start();
    EXPECT_EQ(run(2), "sbfaemxd sbfaemTxd");
}

TEST_F(EarlierFrameLoop, GivesTurnsAndLosesOneWhenTheNextEntryIsRemovedFromTheEnd) {
    const Handler last = note('C');
    engine.addAIEngineHandler(note('A'));
    engine.addAIEngineHandler(note('B'));
    engine.addAIEngineHandler(last);
    // Adding the same handler again gives it no second turn.
    engine.addAIEngineHandler(last);
    engine.start();
    EXPECT_EQ(run(5), "A B C A B");
    // C was due next, so the following frame calls nothing and the turns begin again at A.
    engine.removeAIEngineHandler(last);
    EXPECT_EQ(run(3), " A B");
}

TEST_F(EarlierFrameLoop, EndsThePassInWhichItIsDisposedAndNoLaterOne) {
    engine.addEngineHandler({&engine, [this] { engine.dispose(); }});
    engine.addEngineHandler(note('e'));
    engine.addDeadHandler(note('d'));
    engine.start();
    // The rest of the current list still runs, but the later lists do not.
    EXPECT_EQ(run(2), "e ");
}

}  // namespace
}  // namespace fuselo::legacy
