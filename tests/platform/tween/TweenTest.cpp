/*
 * Drives tweens, delayed calls and sounds by letting a headless host run for a set number of
 * seconds, then compares positions and callbacks. The callbacks of the tween tests append letters
 * to one string, which shows both their order and how often they ran.
 */
#include <gtest/gtest.h>

#include "platform/display/Container.h"
#include "platform/host/HeadlessHost.h"
#include "platform/sound/Sound.h"
#include "platform/tween/Juggler.h"

namespace fuselo {
namespace {

class Tweens : public testing::Test {
protected:
    Handler note(char letter) {
        return {wholeRun(), [this, letter] { calls += letter; }};
    }

    HeadlessHost host;
    Ref<Container> target = create<Container>();
    std::string calls;
};

TEST_F(Tweens, ReachTheirValuesExactly) {
    struct Case {
        // The tween under test, followed by the x expected after 0.5 seconds and the x expected
        // once it has ended.
        Tween tween;
        double halfWay;
        double end;
    };
    const Tween second(target, 1);
    // Each case starts at x = 10 and works on its own copy of the one-second tween. Without a
    // named ease, three quarters of the way is done at half time: 10 + 0.75 * 100 = 85. With
    // physics, x is 10 - 40 * 0.5 + 100 * 0.5 * 0.5 / 2 = 2.5. In the last case the second tween
    // is half done at 0.5 seconds: 0.75 * 8 = 6.
    const std::vector<Case> cases{
        {Tween(second).to(Accessor::x(), 110), 85, 110},
        {Tween(second).by(Accessor::x(), 100).ease(Ease::In), 35, 110},
        {Tween(second).from(Accessor::x(), 110).ease(Ease::Linear), 60, 10},
        {Tween(second).physics(Accessor::x(), -40, 100), 2.5, 20},
        {Tween(second).bezier(Accessor::x(), Accessor::y(), {{110, 0}, {10, 0}}).ease(Ease::Linear),
         60, 10},
        {Tween(target, 0.25).to(Accessor::x(), 0).then(Tween(target, 0.5).to(Accessor::x(), 8)), 6,
         8},
    };
    for (const Case& item : cases) {
        target->setX(10);
        item.tween.start();
        host.runSeconds(0.5);
        EXPECT_NEAR(target->x(), item.halfWay, 1e-9);
        host.runSeconds(0.8);
        EXPECT_EQ(target->x(), item.end);
    }
}

TEST_F(Tweens, ANewOneTakesOverAndOneOfNoTimeCompletesAtOnce) {
    Tween(target, 1).to(Accessor::x(), 100).to(Accessor::y(), 100).onComplete(note('a')).start();
    host.runSeconds(0.2);
    // Only x is taken over. The older tween still brings y to 100 and reports its end, which is
    // why b comes before a.
    Tween(target, 0).to(Accessor::x(), 5).onComplete(note('b')).start();
    EXPECT_EQ(calls, "b");
    host.runSeconds(1);

    EXPECT_EQ(target->position(), (Point{5, 100}));
    EXPECT_EQ(calls, "ba");
}

TEST_F(Tweens, PauseAllSparesLaterOnesAndKillAllWorksFromACallback) {
    tweens().delayedCall(0.1, note('a'));
    tweens().pauseAll();
    tweens().delayedCall(0.1, note('b'));
    host.runSeconds(1);
    tweens().resumeAll();
    // The resumed call a was added earlier and runs before this one, while c comes after it and is
    // killed before its turn.
    tweens().delayedCall(0.1, {wholeRun(), [] { tweens().killAll(); }});
    tweens().delayedCall(0.1, note('c'));
    host.runSeconds(1);

    EXPECT_EQ(calls, "ba");
}

TEST_F(Tweens, AJugglerMovesOnlyByHandAndMayBeChangedFromInside) {
    struct Ticker : Object, Animatable {
        void advanceTime(double /*seconds*/) override { tick(); }
        Handler tick;
    };
    Juggler juggler;
    const auto first = create<Ticker>();
    const auto second = create<Ticker>();
    first->tick = {wholeRun(), [&] { juggler.remove(second); }};
    second->tick = note('x');
    juggler.add(first);
    juggler.add(first);
    juggler.add(second);
    juggler.delayCall(note('a'), 1);
    juggler.delayCall(note('y'), 1).kill();

    host.runSeconds(2);
    EXPECT_EQ(calls, "");
    // The host does not drive this juggler, so time passes only here. The first ticker removes the
    // second before its turn, so no x is noted. It was added twice but counts once, and it alone
    // is left.
    juggler.advanceTime(1);
    EXPECT_EQ(calls, "a");
    EXPECT_EQ(juggler.size(), 1);
}

TEST(Sound, CompletesAfterItsRepeatsButNotWhenStoppedAndNeedsNoDevice) {
    {
        HeadlessHost host;
        int completed = 0;
        const Listener count{wholeRun(), [&] { ++completed; }};
        theSounds().play("levelComplete", 2)->addEventListener(Event::COMPLETE, count);
        const auto stopped = theSounds().play("levelFailed");
        stopped->addEventListener(Event::COMPLETE, count);
        stopped->stop();
        // Two plays of the piece take more than 5 and at most 8 seconds.
        host.runSeconds(5);
        EXPECT_EQ(completed, 0);
        host.runSeconds(3);
        EXPECT_EQ(completed, 1);
    }
    const HeadlessHost deaf({.hasSoundDevice = false});
    EXPECT_EQ(theSounds().play("bomb"), nullptr);
}

}  // namespace
}  // namespace fuselo
