#pragma once

#include <string>

#include "foundation/data/Cell.h"
#include "platform/core/Object.h"

namespace fuselo {

class IRobotControl;
class S_AbstractRobot;
class S_GameController;
class S_GameInterface;

/// The owner of one robot for a whole game. It keeps the outfit, the lives and the scores, writes
/// them into its slot of the panel, and builds its robot anew for every level.
class S_AbstractPlayer : public Object {
public:
    S_AbstractPlayer(S_GameController* game, int clothId, int hatId, int expId);

    /// Builds the first robot. The character counts from 0.
    void addRobot(int robotID, Cell spawn, int panelSlot);
    void reStartRobot();
    void robotDead();
    void robotRelive();
    void deleteRobot();

    /// The robot was hit by its own blast.
    void killSelfHandler();

    /// Lets the AI profile of that id play this player's robots, the present one included.
    void setAIProfile(std::string id);

    /// Zeroes the counts of a level. The total, the kill bonus, item points and lives stay.
    void clearPoint();

    int life() const { return life_; }
    void setLife(int life);
    /// Leaves the panel alone.
    void setInitLife(int life) { life_ = life; }

    /// Coins, flags or soccer lives; after the level, the mode bonus.
    int modePoint() const { return modePoint_; }
    void setModePoint(int points);

    int killNum() const;
    void setKillNum(int kills);
    int levelPoint() const;
    void setLevelPoint(int points);
    int totalPoint() const;
    void setTotalPoint(int points);
    int timePoint() const;
    void setTimePoint(int points);

    /// The score in the panel. A value above the level's win number is ignored.
    int scoreData() const { return levelPoint(); }
    void setScoreData(int score);

    void setLifeData(int lives);
    void setPowerData(int cells);
    void setBombData(int bombs);
    void setSpeedData(double velocity);

    Weak<S_AbstractRobot> robot;
    Weak<IRobotControl> fsmAIController;
    Cell robotPos;
    int uiID = 0;
    std::string name;
    int clothId;
    int hatId;
    int expId;

    int killPoint = 0;
    int diffiPoint = 0;
    int boxPoint = 0;
    int itemPoint = 0;

protected:
    virtual S_AbstractRobot* buildRobot(int robotID) = 0;

    S_GameController* const game_;

private:
    void createRobot();
    void updateGameModeData();
    void updateUI();
    void startAI();
    void disposeAI();
    void setScoreAlarm(bool flashing);
    void showFigure(void (S_GameInterface::*field)(int, int), int value);
    std::string storeKey(std::string_view counter) const;

    std::string aiProfile_;
    int robotID_ = 0;
    int life_ = 0;
    int modePoint_ = 0;
};

}  // namespace fuselo
