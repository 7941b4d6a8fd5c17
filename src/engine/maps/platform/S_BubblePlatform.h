#pragma once

#include "engine/maps/platform/S_AbstractPlatform.h"
#include "foundation/data/Direction.h"

namespace fuselo {

class S_AbstractRobot;
class S_BubbleView;

/// A soap bubble. It glides from the spout to its start cell and then drifts straight on, until it
/// bursts on a box or catches a robot. It holds that robot, helpless but safe, for three seconds.
/// It is in no slot of the grid.
class S_BubblePlatform : public S_AbstractPlatform {
public:
    static constexpr int TOTAL_TRAP_TIME = 120;
    static constexpr double PIXELS_PER_FRAME = 0.5;

    S_BubblePlatform(S_GameController* game, Cell spout, Cell start, Direction direction)
        : S_AbstractPlatform(game, start), spout_(spout), direction_(direction) {}

    void init() override;
    void dispose() override;

    S_BubbleView* view = nullptr;

private:
    enum class Phase { Drifting, Catching, Holding };

    void addMap() override {}
    void runEngine();
    void bubbleEngine();
    void bubbleMove();
    void trap(S_AbstractRobot* robot);
    void startRotation();
    void trapEngine();
    void crush();

    Cell spout_;
    Direction direction_;
    Phase phase_ = Phase::Drifting;
    S_AbstractRobot* trappedRobot_ = nullptr;
    int heldFrames_ = 0;

    /// The bobbing: its height while drifting, its frame count while holding, and its step.
    double float_ = 0;
    double floatInc_ = -0.2;
};

}  // namespace fuselo
