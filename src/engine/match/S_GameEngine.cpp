/*
 * Runs a level's handlers in a fixed order each frame while not paused, then passes the elapsed
 * seconds on to the skeletons and the juggler.
 */
#include "engine/match/S_GameEngine.h"

#include <utility>

#include "engine/match/MatchScreens.h"
#include "platform/core/Time.h"
#include "platform/skeleton/WorldClock.h"

namespace fuselo {

void S_GameEngine::Rota::runNext() {
    if (handlers.size() == 0) {
        return;
    }
    handlers.runAt(index);
    // With three handlers the index goes 0, 1, 2, 0, so each one runs on every third frame.
    if (++index >= handlers.size()) {
        index = 0;
    }
}

void S_GameEngine::start() {
    // Only a real change from paused to running renews the stamp. Without that, the first frame
    // would count the whole pause as elapsed time.
    if (std::exchange(paused_, false)) {
        stampSeconds_ = clockSeconds();
    }
}

void S_GameEngine::enterFrameHandler() {
    if (paused_) {
        return;
    }
    const double now = clockSeconds();
    const double seconds = now - std::exchange(stampSeconds_, now);

    dead_.runAll();
    dead_.clear();
    sequence_.runNext();
    bombs_.runAll();
    blasts_.runAll();
    ai_.runNext();
    engine_.runAll();
    moves_.runAll();
    // The count rises at the end of each frame, so the list first runs on the fifth frame, then on
    // the ninth.
    if (tweenCount_ == TWEEN_PERIOD_FRAMES) {
        tweenCount_ = 0;
        tweens_.runAll();
    }
    brickExplosions_.runAll();
    worldClock().advanceTime(seconds);
    matchJuggler().advanceTime(seconds);
    ++tweenCount_;
}

void S_GameEngine::clear() {
    for (HandlerList* list : {&dead_, &sequence_.handlers, &bombs_, &blasts_, &ai_.handlers,
                              &engine_, &moves_, &tweens_, &brickExplosions_}) {
        list->clear();
    }
}

void S_GameEngine::dispose() {
    stop();
    clear();
}

}  // namespace fuselo
