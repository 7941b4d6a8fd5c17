#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gameEngine/ai/Perception.h"
#include "engine/gameEngine/ai/S_AIEngine.h"
#include "engine/gameEngine/robot/IRobotControl.h"
#include "foundation/ai/AIProfile.h"
#include "foundation/astar/AstartPath.h"
#include "platform/core/Object.h"

namespace fuselo {

class S_AbstractRobot;
class S_Action;
class S_GameController;

/// The AI of one robot for one life: its profile's settings, its picture of the arena, its states
/// and its legs. The scheduler gives one controller a turn in each frame; when its answer time has
/// passed it thinks, which is one sense pass and one decision of the state machine.
class S_AIControl : public Object,
                    public IRobotControl,
                    public AIControlSettings,
                    public Perception {
public:
    /// Becomes the robot's `control`.
    explicit S_AIControl(S_AbstractRobot* robot);

    void initPathFinder();

    /// Hands `stats` and `defaultState` to the state machine.
    void initStates();

    void start() override;
    void stop() override;
    void cancelWalk() override;
    void stopWalk() override;
    void dispose() override;

    /// One turn. Time is measured on one turn and acted on in the next, so no two turns in a row
    /// are thinks.
    void update();
    void updateSense();

    /// Another robot that can be killed just now, and is on the side that this one fights.
    bool isEnemy(const S_AbstractRobot* other) const;
    std::vector<S_AbstractRobot*> enemies() const;
    std::vector<S_AbstractRobot*> otherRobots() const;

    /// Null before the first think.
    S_AbstractState* currentState() const { return machine.currentState(); }

    S_AbstractRobot* const robot;
    S_Map* const map;
    S_GameController* const game;
    S_Action* const action;
    std::unique_ptr<IRoadSearch> pathFinder;

    /// The most urgent first.
    std::vector<S_AbstractState*> stats;
    S_AbstractState* defaultState = nullptr;

protected:
    S_AIEngine machine;

private:
    std::int64_t time_ = 0;
    std::int64_t lastTime_ = 0;
    bool disposed_ = false;
};

}  // namespace fuselo
