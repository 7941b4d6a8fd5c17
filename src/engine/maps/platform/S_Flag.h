#pragma once

#include <array>
#include <deque>
#include <optional>

#include "engine/maps/platform/S_AbstractPlatform.h"
#include "foundation/GameConfig.h"

namespace fuselo {

class AnimationEvent;
class Armature;
class ReelProxy;
class S_AbstractRobot;

/// The flag of the green-zone mode. Each robot on its cell fills a bar of its own, which runs down
/// again while the robot is away. The first full bar captures it: `isExist` turns false, and after
/// its animation the flag plants the next one and has the mode judge the level.
class S_Flag : public S_AbstractPlatform {
public:
    using S_AbstractPlatform::S_AbstractPlatform;

    /// A free cell in the middle of the arena, if there is one.
    static std::optional<Cell> drawCell(const S_Map& map);

    void init() override;
    void dispose() override;

private:
    struct HoldStatus {
        S_AbstractRobot* robot;
        Ref<ReelProxy> progress;
        int progressIndex;
        int totalTime = 0;
        bool isHold = false;
    };

    void setDisplay() override;
    void runEngine();
    HoldStatus& statusOf(S_AbstractRobot* robot);
    void complete(S_AbstractRobot* robot);
    void removeBars();
    void animationEnded(AnimationEvent& event);
    void move();

    Ref<Armature> flag_;
    Ref<Armature> stars_;

    /// The frames that a capture takes.
    int maxTime_ = 0;

    /// The free places for bars, the next one first.
    std::deque<int> slots_{0, 1, 2, 3};

    /// By robot number, which also settles a tie.
    std::array<std::optional<HoldStatus>, GameConfig::TOTAL_ROBOT> robotsStatus_;
};

}  // namespace fuselo
