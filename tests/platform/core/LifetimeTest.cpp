/*
 * Checks when callbacks run and how they relate to the lifetime of the object that owns them.
 * Owners are handed to the stage, timers, queues, tweens and handler lists, then freed before or
 * during the call. Further tests fix how callbacks are compared, what changing a HandlerList
 * during its run does, which listeners an event reaches and in which order the loop takes its
 * work. Where time matters, a HeadlessHost moves the clock.
 */
#include <gmock/gmock.h>

#include "platform/core/FrameSignals.h"
#include "platform/core/HandlerList.h"
#include "platform/core/Scope.h"
#include "platform/core/Time.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"
#include "platform/tween/Tween.h"

namespace fuselo {
namespace {

using testing::ElementsAre;

struct Counter : Object {
    explicit Counter(int& calls) : calls(calls) {}
    void count() { ++calls; }
    void countTwice() { calls += 2; }

    // Refers to a number in the test, so that the count can still be read when the Counter is
    // gone.
    int& calls;
};

TEST(Lifetime, NothingFiresOnceItsOwnerIsFreed) {
    HeadlessHost host;
    int calls = 0;
    HandlerList list;
    Scope scope;
    auto* owner = scope.make<Counter>(calls);
    const Weak<Counter> handle(owner);
    const auto target = create<Container>();
    theStage().addEventListener(Event::ENTER_FRAME, {owner, &Counter::count});
    setInterval(10, {owner, &Counter::count});
    perRun<NextFrameQueue>().add({owner, &Counter::count});
    tweens().delayedCall(0.1, {owner, &Counter::count});
    // The target outlives the owner, so the tween itself can run to its end; just the completion
    // callback has lost its object.
    Tween(target, 0.1).to(Accessor::x(), 5).onComplete({owner, &Counter::count}).start();
    list.add({owner, &Counter::count});

    scope.release();
    EXPECT_TRUE(handle) << "a released scope lasts until the turn has ended";
    // One second is well past the 10 ms interval and the 0.1 s delays, so a callback that was
    // still alive would have been counted.
    host.runSeconds(1);
    list.runAll();

    EXPECT_FALSE(handle);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(perRun<TimerQueue>().runningCount(), 0);
}

// The callback gives up the stage's reference, the timer and the test's own reference, then still
// writes to its object. Whatever runs the callback must keep the object alive until it returns,
// and no longer than the frame.
TEST(Lifetime, AnObjectMayEndItselfInItsOwnCallback) {
    struct Leaver : Container {
        void leave() {
            removeFromParent();
            timer.cancel();
            holder->reset();
            setName("still readable");
        }
        Timer timer;
        Ref<Leaver>* holder = nullptr;
    };
    HeadlessHost host;
    auto leaver = create<Leaver>();
    const Weak<Leaver> handle(leaver);
    leaver->holder = &leaver;
    leaver->timer = setInterval(5, {leaver.get(), &Leaver::leave});
    theStage().addChild(leaver);

    host.runFrames(1);

    EXPECT_FALSE(handle);
}

TEST(Callback, IsKnownByObjectAndMethod) {
    int calls = 0;
    Counter first(calls);
    Counter second(calls);
    HandlerList list;
    EXPECT_TRUE(list.add({&first, &Counter::count}));
    EXPECT_FALSE(list.add({&first, &Counter::count}));
    EXPECT_TRUE(list.add({&first, &Counter::countTwice}));
    EXPECT_TRUE(list.add({&second, &Counter::count}));
    // A newly built callback with the same object and method finds the stored one. What remains is
    // countTwice on the first and count on the second: 2 + 1 = 3.
    EXPECT_TRUE(list.remove({&first, &Counter::count}));

    list.runAll();

    EXPECT_EQ(calls, 3);
}

TEST(HandlerList, ARemovalPassesOverTheNextEntryAndAnAdditionRunsAtOnce) {
    Object owner;
    HandlerList list;
    std::string ran;
    // Declared before it is assigned, because the lambda captures it by reference to remove its
    // own entry.
    Handler first;
    first = {&owner, [&] {
                 ran += 'a';
                 list.remove(first);
                 list.add({&owner, [&] { ran += 'd'; }});
             }};
    list.add(first);
    list.add({&owner, [&] { ran += 'b'; }});
    list.add({&owner, [&] { ran += 'c'; }});

    // In the first run "a" removes itself, "b" moves into its place and the walk goes on to "c",
    // then to the new "d". The second run finds "b", "c" and "d".
    list.runAll();
    list.runAll();

    EXPECT_EQ(ran, "acdbcd");
}

TEST(Events, GoByPriorityFromASnapshotAndBubbleUntilStopped) {
    HeadlessHost host;
    const auto parent = create<Container>();
    const auto child = create<Container>();
    theStage().addChild(parent);
    parent->addChild(child);
    std::vector<std::string> heard;
    const auto note = [&](const char* who) {
        return Listener(wholeRun(), [&heard, who] { heard.emplace_back(who); });
    };
    // Changes both things the dispatch depends on. The listener added here comes too late for this
    // event, and the event still bubbles to the parent although the child has just left it.
    child->addEventListener("ping", {wholeRun(), [&] {
                                         child->addEventListener("ping", note("too late"));
                                         child->removeFromParent();
                                     }});
    child->addEventListener("ping", note("plain"));
    child->addEventListener("ping", note("urgent"), 5);
    // Stopping keeps the event from the stage, but the parent's second listener still hears it.
    parent->addEventListener("ping", {wholeRun(), [](Event& event) { event.stopPropagation(); }});
    parent->addEventListener("ping", note("parent"));
    theStage().addEventListener("ping", note("stage"));

    child->dispatchEvent(Event("ping", true));

    EXPECT_THAT(heard, ElementsAre("urgent", "plain", "parent"));
}

TEST(Loop, RunsTimersBetweenFramesAndTheNextFrameQueueFirst) {
    HeadlessHost host;
    std::vector<std::string> turns;
    const auto note = [&](const char* what) {
        return [&turns, what] { turns.push_back(what + std::to_string(clockMilliseconds())); };
    };
    theStage().addEventListener(Event::ENTER_FRAME, {wholeRun(), note("frame")});
    setTimeout(30, {wholeRun(), note("timer")});
    // An entry added while the queue runs waits for the next frame, unlike one added to a running
    // HandlerList. The new rate gives 1000 / 25 = 40 ms, so the frame after 25 comes at 65, with
    // the timer at 30 in between.
    perRun<NextFrameQueue>().add({wholeRun(), [&] {
                                      note("queued")();
                                      perRun<NextFrameQueue>().add({wholeRun(), note("again")});
                                      theStage().setFrameRate(25);
                                  }});

    host.runFrames(2);

    EXPECT_THAT(turns, ElementsAre("queued25", "frame25", "timer30", "again65", "frame65"));
}

}  // namespace
}  // namespace fuselo
