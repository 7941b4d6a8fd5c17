#pragma once

#include <string>

#include "foundation/data/Cell.h"
#include "platform/core/Object.h"
#include "platform/geometry/Color.h"

namespace fuselo::legacy {

class AbstractRobot;
class Game;

/// The owner of a robot for a whole match: its lives, its points and its slot on the panel. Many
/// setters also show their value there.
class AbstractPlayer : public Object {
public:
    AbstractPlayer(Game* game, int clothId, int hatId);

    /// Takes a character, a start cell and a slot, zeroes the slot's counters and builds the robot.
    virtual void addRobot(int robotID, Cell robotPos, int uiId);

    /// Builds a fresh robot in place of the one there is.
    virtual void reStartRobot();
    void robotFall();
    virtual void robotDead();
    virtual void robotRelive();
    virtual void deleteRobot();

    /// The robot was caught by its own blast.
    void killSelfHandler();

    /// Zeroes the level's points and kills. Lives, coins, painted cells and the total stay.
    void clearPoint();

    /// Null before it is built and after it is deleted.
    AbstractRobot* robot() const { return robot_; }
    int robotID() const { return robotID_; }
    Cell robotPos() const { return robotPos_; }
    int uiId() const { return uiId_; }
    Rgb paintColor() const;

    int life() const { return life_; }
    void setLife(int life);
    void setInitLife(int life) { life_ = life; }

    /// In the arcade mode, setting one of these three to anything but 0 also scores one box,
    /// pick-up or kill.
    int boxPoint() const { return boxPoint_; }
    void setBoxPoint(int points);
    int itemPoint() const { return itemPoint_; }
    void setItemPoint(int points);
    int modePoint() const { return modePoint_; }
    void setModePoint(int points);

    int timePoint() const { return counter("_timePoint"); }
    void setTimePoint(int points) { setCounter("_timePoint", points); }
    int levelPoint() const { return counter("_levelPoint"); }
    void setLevelPoint(int points) { setCounter("_levelPoint", points); }
    int totalPoint() const { return counter("_totalPoint"); }
    void setTotalPoint(int points) { setCounter("_totalPoint", points); }

    /// Each of these three is also the score in the modes that count it.
    int killNum() const { return counter("_killNum"); }
    void setKillNum(int count);
    int coinsNum() const { return counter("_coinsNum"); }
    void setCoinsNum(int count);
    int paintedNum() const { return paintedNum_; }
    void setPaintedNum(int count);

    /// The level points as the panel shows them. They flash when the target is near.
    int scoreData() const { return levelPoint(); }
    void setScoreData(int score);

    /// These only show a value.
    void setLifeData(int life);
    void setBombData(int count);
    void setPowerData(int power);
    void setSpeedData(double speed);

    /// Empty for a computer player.
    std::string name;

    /// The outfit of the next robot.
    int clothId;
    int hatId;
    int diffiPoint = 0;

protected:
    /// Makes the robot and puts it on the start cell.
    virtual AbstractRobot* addRobotObj() = 0;

    /// Whether the robot goes without a weapon in the modes where only its hunters have one.
    virtual bool isUnarmedInChases() const { return false; }
    void updateUI();

    Game* const game_;

private:
    void createRobot();
    void updateGameModeData();
    void scoreInArcade(int points, int award);
    int counter(std::string_view suffix) const;
    void setCounter(std::string_view suffix, int value);

    AbstractRobot* robot_ = nullptr;
    Cell robotPos_;
    int robotID_ = 0;
    int uiId_ = 0;
    int life_ = 0;
    int boxPoint_ = 0;
    int itemPoint_ = 0;
    int modePoint_ = 0;
    int paintedNum_ = 0;
};

}  // namespace fuselo::legacy
