/*
 * Steps one level per display frame: `start` hooks the loop to the frame event and `stop` unhooks
 * it while the handlers stay listed, so a paused level resumes with the same work; `dispose` also
 * empties the lists.
 */
#include "legacy/gameengine/GameEngine.h"

namespace fuselo::legacy {
namespace {

constexpr int TWEEN_PERIOD_FRAMES = 4;

}  // namespace

void GameEngine::start() {
    addEventListener(Event::ENTER_FRAME, {this, &GameEngine::enterFrameHandle});
    pauseGame = false;
}

void GameEngine::stop() {
    removeEventListener(Event::ENTER_FRAME, {this, &GameEngine::enterFrameHandle});
    pauseGame = true;
}

void GameEngine::clearEngine() {
    for (HandlerList* list : {&sequence_.handlers, &bombs_, &blasts_, &thinkers_.handlers,
                              &engines_, &moves_, &tweens_, &brickExplosions_, &deaths_}) {
        list->clear();
    }
    removeEventListener(Event::ENTER_FRAME, {this, &GameEngine::enterFrameHandle});
}

void GameEngine::dispose() {
    stop();
    clearEngine();
}

void GameEngine::TurnList::runNext() {
    if (handlers.size() == 0) {
        return;
    }
    handlers.runAt(index);
    // The index outlives the frame, so with a steady list of three handlers each is called every
    // third frame.
    if (++index >= handlers.size()) {
        index = 0;
    }
}

void GameEngine::enterFrameHandle() {
    if (pauseGame) {
        return;
    }
    sequence_.runNext();
    bombs_.runAll();
    blasts_.runAll();
    thinkers_.runNext();
    engines_.runAll();
    moves_.runAll();
    // The counter starts at 0 and is raised last, so the tweens first run in the fifth frame, then
    // in the ninth.
    if (count_ == TWEEN_PERIOD_FRAMES) {
        count_ = 0;
        tweens_.runAll();
    }
    brickExplosions_.runAll();
    deaths_.runAll();
    ++count_;
}

}  // namespace fuselo::legacy
