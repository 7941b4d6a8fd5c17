#pragma once

#include "legacy/gameengine/AbstractPlayer.h"

namespace fuselo::legacy {

class AIRobot;

/// What thinks for a computer robot, as far as its player knows it.
class IAIControl {
public:
    virtual ~IAIControl() = default;

    /// Starting twice starts once.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void dispose() = 0;
};

/// A computer player. Each of its robots gets a controller of its own, built from the profile
/// `aiID`, which thinks while the robot lives.
class AIPlayer : public AbstractPlayer {
public:
    AIPlayer(Game* game, int clothId, std::string aiID, int hatId);

    void addRobot(int robotID, Cell robotPos, int uiId) override;
    void reStartRobot() override;
    void robotDead() override;
    void robotRelive() override;
    void deleteRobot() override;

    AIRobot* aiRobot() const;

    /// Belongs to the level. Null while there is no robot.
    IAIControl* fsmAIController = nullptr;
    std::string aiID;

protected:
    AbstractRobot* addRobotObj() override;

private:
    void startAI();
};

}  // namespace fuselo::legacy
