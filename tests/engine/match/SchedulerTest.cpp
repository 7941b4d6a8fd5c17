/*
 * Steps the match engine frame by frame and records which handlers ran. Each handler appends its
 * letter to one shared log, and run closes each frame with a blank, so an expected string shows
 * both the order within a frame and the frames in which nothing ran.
 */
#include <utility>

#include <gtest/gtest.h>

#include "engine/match/S_GameEngine.h"
#include "platform/host/HeadlessHost.h"
#include "support/TestScreens.h"

namespace fuselo {
namespace {

class Scheduler : public testing::Test {
protected:
    Handler logs(char letter) {
        return {&owner, [this, letter] { log += letter; }};
    }

    /// What ran in each of the next frames, with a blank after each.
    std::string run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            host.runFrames(1);
            engine.enterFrameHandler();
            log += ' ';
        }
        // Empties the log as it is returned, so each run shows only its own frames.
        return std::exchange(log, {});
    }

    HeadlessHost host;
    Ref<TestScreens> screens = create<TestScreens>();
    Object owner;
    S_GameEngine engine;
    std::string log;
};

// The handlers are added in another order than they run in, so the order comes from the lists. D
// runs once, in the first frame, and T in the fifth and ninth.
TEST_F(Scheduler, RunsItsListsInOrderAndTweensOnEveryFourthFrame) {
    engine.addBrickExplosionHandler(logs('x'));
    engine.addTweenHandler(logs('T'));
    engine.addMoveHandler(logs('m'));
    engine.addEngineHandler(logs('e'));
    engine.addAIEngineHandler(logs('a'));
    engine.addBlastHandler(logs('f'));
    engine.addBombHandler(logs('b'));
    engine.addSeqEngineHandler(logs('s'));
    engine.addDeadHandler(logs('D'));
    EXPECT_EQ(run(2), "  ");
    engine.start();
    EXPECT_EQ(run(5), "Dsbfaemx sbfaemx sbfaemx sbfaemx sbfaemTx ");
    EXPECT_EQ(run(4), "sbfaemx sbfaemx sbfaemx sbfaemTx ");
}

// One AI runs per frame, and the handler added twice gets one turn. After five turns C is next;
// its removal leaves the index past the end, so one frame passes empty before A.
TEST_F(Scheduler, LetsTheAIsTakeTurnsWithoutMovingTheIndexOnRemoval) {
    const Handler c = logs('C');
    for (const Handler& ai : {logs('A'), logs('B'), c, c}) {
        engine.addAIEngineHandler(ai);
    }
    engine.start();
    EXPECT_EQ(run(5), "A B C A B ");
    engine.removeAIEngineHandler(c);
    EXPECT_EQ(run(3), " A B ");
}

// The handler after the disposing one still runs, but the move list of the same frame does not.
TEST_F(Scheduler, FinishesThePassInWhichItIsDisposed) {
    engine.addEngineHandler({&owner, [this] { engine.dispose(); }});
    engine.addEngineHandler(logs('e'));
    engine.addMoveHandler(logs('m'));
    engine.start();
    EXPECT_EQ(run(2), "e  ");
}

// At 40 frames a second 0.11 seconds end in the fifth running frame: two before the pause and
// three after it. Neither wait of 30 seconds counts.
TEST_F(Scheduler, CountsNoTimeBeforeItsStartOrDuringAPause) {
    matchJuggler().delayCall(logs('!'), 0.11);
    host.runSeconds(30);
    engine.start();
    EXPECT_EQ(run(2), "  ");
    engine.stop();
    host.runSeconds(30);
    engine.start();
    EXPECT_EQ(run(3), "  ! ");
}

}  // namespace
}  // namespace fuselo
