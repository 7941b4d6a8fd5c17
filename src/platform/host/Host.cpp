/*
 * Runs the loop's turns for the hosts that derive from it, which supply the clock. A turn fires a
 * due timer or else runs a due frame, with the runtime's end of turn before and after it. The
 * times of the last and next frame are the shared state: running a frame and passing over idle
 * ones both move them on.
 */
#include "platform/host/Host.h"

#include <algorithm>

#include "platform/core/FrameSignals.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "platform/sound/Sound.h"
#include "platform/tween/Tween.h"

namespace fuselo {

namespace {

/// What lies under a resting pointer changes only when the screen does, so it is looked at seldom.
constexpr int HOVER_PERIOD_FRAMES = 4;

}  // namespace

Host::Host(std::uint64_t seed) : runtime_(std::make_unique<Runtime>(*this)) {
    perRun<Random>().seed(seed);
    // The clock belongs to the derived host and cannot be asked yet, so the first frame is set one
    // period after 0.
    nextFrameMilliseconds_ = 1000 / theStage().frameRate();
}

Host::~Host() = default;

double Host::nextDueMilliseconds() const {
    const auto timer = perRun<TimerQueue>().nextDueMilliseconds();
    return std::min(timer.value_or(nextFrameMilliseconds_), nextFrameMilliseconds_);
}

std::optional<double> Host::nextTimerMilliseconds() const {
    return perRun<TimerQueue>().nextDueMilliseconds();
}

bool Host::framesAreIdle() const {
    const auto& audience = perRun<FrameAudience>();
    return perRun<NextFrameQueue>().empty() && perRun<ClipPlayer>().idle() && tweens().empty() &&
           audience.count(Event::ENTER_FRAME) == 0 && audience.count(Event::RENDER) == 0 &&
           !theStage().hasRenderRequest() && theSounds().channels().empty();
}

void Host::passIdleFrames() {
    const double now = nowMilliseconds();
    const double timer = nextTimerMilliseconds().value_or(now + 1);
    const double period = 1000 / theStage().frameRate();
    // With a period of 40, the next frame at 100, a timer at 150 and the time at 190, the frames
    // at 100 and 140 are counted, and the one at 180 waits for the timer.
    while (nextFrameMilliseconds_ <= now && nextFrameMilliseconds_ < timer) {
        ++frameCount_;
        // Moved along too, so that the next real frame does not hand the whole idle stretch to the
        // tweens.
        lastFrameMilliseconds_ =
            std::exchange(nextFrameMilliseconds_, nextFrameMilliseconds_ + period);
    }
}

Host::Turn Host::runTurn() {
    runtime_->endTurn();
    const double now = nowMilliseconds();
    Turn turn = Turn::None;
    // The limit is never past the next frame, so a timer set for after an overdue frame cannot
    // overtake it.
    if (perRun<TimerQueue>().fireNext(std::min(now, nextFrameMilliseconds_))) {
        turn = Turn::Timer;
    } else if (now >= nextFrameMilliseconds_) {
        runFrame();
        // After a stall the lost time is dropped, so that the game does not race to catch up.
        const double period = 1000 / theStage().frameRate();
        const double next = nextFrameMilliseconds_ + period;
        // With a period of 40, a frame due at 100 but run at 110 is followed by one at 140, which
        // keeps the beat; run at 200, it is followed by one at 240.
        nextFrameMilliseconds_ = next > now ? next : now + period;
        turn = Turn::Frame;
    }
    runtime_->endTurn();
    return turn;
}

void Host::runFrame() {
    const double now = nowMilliseconds();
    const double seconds = (now - std::exchange(lastFrameMilliseconds_, now)) / 1000;
    ++frameCount_;

    perRun<NextFrameQueue>().run();
    perRun<ClipPlayer>().advance();
    tweens().advance(seconds);
    perRun<FrameAudience>().broadcast(Event::ENTER_FRAME);
    theSounds().update();
    if (frameCount_ % HOVER_PERIOD_FRAMES == 0) {
        theInput().refreshHover();
    }
    // Asked last, so that a request made earlier in this frame is answered within it.
    if (theStage().takeRenderRequest()) {
        perRun<FrameAudience>().broadcast(Event::RENDER);
    }
}

}  // namespace fuselo
