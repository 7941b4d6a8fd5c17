#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/ai/AIProfile.h"
#include "foundation/astar/AstartPath.h"
#include "legacy/gameengine/AIPlayer.h"
#include "legacy/gameengine/ai/AIEngine.h"
#include "legacy/gameengine/ai/Perception.h"

namespace fuselo::legacy {

class Action;
class Map;

/// The AI of one computer robot, through all its lives: its profile's settings, its picture of the
/// arena, its states and its legs. The frame loop gives one controller a turn in each frame. A
/// think is one look around and one decision of the state engine.
class AIControl : public Object, public IAIControl, public AIControlSettings, public Perception {
public:
    explicit AIControl(AIRobot* robot);

    void initPathFinder();

    /// Hands `stats` and `defaultStats` to the state engine.
    void initStates();

    /// These two only switch the thinking. A walk under way and the states' timers go on.
    void start() override;
    void stop() override;
    void dispose() override;

    /// One turn. Thinks are spaced by the answer time, the robot's reaction time, which is what
    /// tells an easy profile from a hard one.
    void update();
    void updatePerceptions();

    /// The robots in play, without this one.
    std::vector<AbstractRobot*> otherRobots() const;

    AIRobot* const robot;
    Map* const map;
    Game* const game;
    Action* const action;
    AIEngine machine;
    std::unique_ptr<IRoadSearch> pathFinder;

    /// The most urgent first.
    std::vector<AbstractState*> stats;
    AbstractState* defaultStats = nullptr;

private:
    std::int64_t time_ = 0;
    std::int64_t lastTime_ = 0;
    bool disposed_ = false;
};

}  // namespace fuselo::legacy
