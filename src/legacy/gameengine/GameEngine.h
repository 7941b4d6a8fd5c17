#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/HandlerList.h"

namespace fuselo::legacy {

/// The frame loop of one level. A frame runs its nine lists in the order in which they stand here.
/// Two of them give one entry a turn each frame, and the tween list runs every fourth frame. The
/// lists may change while they run (see `HandlerList`); a stop takes effect from the next frame.
class GameEngine : public EventDispatcher {
public:
    void start();
    void stop();

    /// Empties every list and leaves the frame event. The turns and the tween counter stay.
    void clearEngine();
    void dispose();

    void addSeqEngineHandler(const Handler& handler) { sequence_.handlers.add(handler); }
    void removeSeqEngineHandler(const Handler& handler) { sequence_.handlers.remove(handler); }
    int seqLength() const { return sequence_.handlers.size(); }

    void addBombHandler(const Handler& handler) { bombs_.add(handler); }
    void removeBombHandler(const Handler& handler) { bombs_.remove(handler); }

    /// The entry of a bomb is its `ended` step.
    void addBlast(const Handler& handler) { blasts_.add(handler); }
    void removeBlastHandler(const Handler& handler) { blasts_.remove(handler); }

    void addAIEngineHandler(const Handler& handler) { thinkers_.handlers.add(handler); }
    void removeAIEngineHandler(const Handler& handler) { thinkers_.handlers.remove(handler); }
    int aiSequenceLength() const { return thinkers_.handlers.size(); }

    void addEngineHandler(const Handler& handler) { engines_.add(handler); }
    void removeEngine(const Handler& handler) { engines_.remove(handler); }
    bool hasEngine(const Handler& handler) const { return engines_.contains(handler); }

    /// An owner that changes its mover registers one handler that calls the present one.
    void addMovHandler(const Handler& slot) { moves_.add(slot); }
    void removeMoveHandler(const Handler& slot) { moves_.remove(slot); }

    void addTweenHandler(const Handler& handler) { tweens_.add(handler); }
    void removeTweenHandler(const Handler& handler) { tweens_.remove(handler); }
    bool hasTweenEngine(const Handler& handler) const { return tweens_.contains(handler); }

    void addBrickExplosionHandler(const Handler& handler) { brickExplosions_.add(handler); }
    void removeBrickExplosionHandler(const Handler& handler) { brickExplosions_.remove(handler); }

    void addDeadHandler(const Handler& handler) { deaths_.add(handler); }
    void removeDeadHandler(const Handler& handler) { deaths_.remove(handler); }

    bool pauseGame = true;

private:
    struct TurnList {
        void runNext();

        HandlerList handlers;
        int index = 0;
    };

    void enterFrameHandle();

    TurnList sequence_;
    HandlerList bombs_;
    HandlerList blasts_;
    TurnList thinkers_;
    HandlerList engines_;
    HandlerList moves_;
    HandlerList tweens_;
    HandlerList brickExplosions_;
    HandlerList deaths_;
    int count_ = 0;
};

}  // namespace fuselo::legacy
