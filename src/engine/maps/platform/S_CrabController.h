#pragma once

#include "engine/maps/platform/DangerMarks.h"
#include "platform/core/HandlerList.h"

namespace fuselo {

class S_CrabPlatform;
class S_CrabView;

/// What a crab does: it rests and walks in turn, one pixel a frame, and turns back at boxes, bombs
/// and the grid's edge. It sets off the bombs that it meets and bites the robots, after which it
/// stands harmless for two seconds.
class S_CrabController : public Object {
public:
    /// In frames. A rest lasts a random time below its limit.
    static constexpr int BREAK_TOTAL = 200;
    static constexpr int MOVE_TOTAL = 200;
    static constexpr int CAPTURE_TOTAL = 80;

    S_CrabController(S_CrabPlatform* platform, S_CrabView* view);

    void dispose();

private:
    void engine() { steps_.runAll(); }
    void startRest();
    void startWalk();
    void startBite();
    void breakEngine();
    void moveEngine();
    void captureEngine();
    void checkHit();
    void enterCell(Cell cell);
    bool mustTurn(Cell cell) const;
    void updateDangerousPositions(Cell cell);

    S_CrabPlatform* platform_;
    S_CrabView* view_;
    S_Map* map_;

    /// The hit test and the steps of the present phase. A rest counts on through a bite.
    HandlerList steps_;
    DangerMarks danger_;
    Cell step_;
    Cell registeredCell_;
    int restFrames_;

    /// Of the present rest or walk, and of the present bite.
    int timeCount_ = 0;
    int captureCount_ = 0;
};

}  // namespace fuselo
