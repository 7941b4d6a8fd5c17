#pragma once

#include "platform/core/HandlerList.h"

namespace fuselo {

/// Runs one level frame by frame, through nine ordered lists of handlers; see `HandlerList` for
/// what happens when a list changes during its pass. It then advances the skeletons and the match
/// juggler by the seconds that have passed. A new scheduler is paused.
class S_GameEngine {
public:
    /// The tween list runs on every so-manieth frame.
    static constexpr int TWEEN_PERIOD_FRAMES = 4;

    void start();

    /// Takes effect from the next frame: the one under way runs to its end.
    void stop() { paused_ = true; }
    bool gamePause() const { return paused_; }
    void setGamePause(bool paused) { paused ? stop() : start(); }

    void enterFrameHandler();

    void clear();
    void dispose();

    /// Runs once, at the start of the next frame.
    void addDeadHandler(const Handler& handler) { dead_.add(handler); }
    void removeDeadHandler(const Handler& handler) { dead_.remove(handler); }

    /// One handler of this list runs in each frame, in turn.
    void addSeqEngineHandler(const Handler& handler) { sequence_.handlers.add(handler); }
    void removeSeqEngineHandler(const Handler& handler) { sequence_.handlers.remove(handler); }

    void addBombHandler(const Handler& handler) { bombs_.add(handler); }
    void removeBombHandler(const Handler& handler) { bombs_.remove(handler); }
    void addBlastHandler(const Handler& handler) { blasts_.add(handler); }
    void removeBlastHandler(const Handler& handler) { blasts_.remove(handler); }

    /// One handler of this list runs in each frame, in turn.
    void addAIEngineHandler(const Handler& handler) { ai_.handlers.add(handler); }
    void removeAIEngineHandler(const Handler& handler) { ai_.handlers.remove(handler); }

    void addEngineHandler(const Handler& handler) { engine_.add(handler); }
    void removeEngine(const Handler& handler) { engine_.remove(handler); }

    /// A robot adds one handler, which calls whatever its move slot holds at the time.
    void addMoveHandler(const Handler& handler) { moves_.add(handler); }
    void removeMoveHandler(const Handler& handler) { moves_.remove(handler); }

    void addTweenHandler(const Handler& handler) { tweens_.add(handler); }
    void removeTweenHandler(const Handler& handler) { tweens_.remove(handler); }
    bool hasTweenEngine(const Handler& handler) const { return tweens_.contains(handler); }

    void addBrickExplosionHandler(const Handler& handler) { brickExplosions_.add(handler); }
    void removeBrickExplosionHandler(const Handler& handler) { brickExplosions_.remove(handler); }

private:
    /// A list whose handlers take turns. Changing it does not move the index.
    struct Rota {
        HandlerList handlers;
        int index = 0;

        void runNext();
    };

    HandlerList dead_;
    Rota sequence_;
    HandlerList bombs_;
    HandlerList blasts_;
    Rota ai_;
    HandlerList engine_;
    HandlerList moves_;
    HandlerList tweens_;
    HandlerList brickExplosions_;
    bool paused_ = true;
    int tweenCount_ = 0;
    double stampSeconds_ = 0;
};

}  // namespace fuselo
