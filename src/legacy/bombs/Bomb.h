#pragma once

#include <vector>

#include "legacy/bombs/AbstractBomb.h"
#include "legacy/gameengine/HitMove.h"

namespace fuselo::legacy {

/// The standard bomb, and the base of all that is dropped, shot or thrown. What it does each frame
/// is its list of steps: counting and tracking its cell while it rests, flying after a kick. It
/// blasts once, and blocks its cell until the fire is out.
class Bomb : public AbstractBomb, public TwoStep {
public:
    /// One move of a flight: `leftAfoul`, `rightAfoul`, `upAfoul` or `downAfoul`.
    using FlightStep = void (Bomb::*)(double speed);

    Bomb(Game* game, IBombAdder* adder, Cell cell);

    void init() override;
    void dispose() override;

    /// The standard fuse, in frames. A bomb blasts two frames after its fuse.
    static int blastTime();
    void setBlastTime(int frames) { blastTime_ = frames; }
    int leavingsTime() const { return blastTime_ - time_; }
    int nodeCost() const { return time_ * 10; }
    int bombPow() const { return bombPow_; }
    void setBombPower(int cells) { bombPow_ = cells; }
    bool isBlast() const { return isBlast_; }

    void bombEngine();
    virtual void blast();

    /// The step on the blast list, which ends the fire.
    void ended();

    /// Leaves the arena without a blast, or at once if it is burning.
    void disappear();

    virtual void updateBombPos();
    void moveBombPos(Cell cell);
    void resetMap();
    void resetEngine();
    void resetDisplay() override;
    void motionEnd() override;

    virtual bool checkKickable(Direction) const { return true; }

    /// Both take the bomb off the grid and send it flying, unless it has blasted. A kicked bomb
    /// drops its other steps; a pushed one goes on tracking its cell.
    void kick(Direction direction, double speed);
    void push(Direction direction, double speed);

    /// Sets the flight step, and the speed with that direction's sign.
    void aim(Direction direction, double speed);
    virtual void startFly();
    void shootFunc();

    void leftAfoul(double speed);
    void rightAfoul(double speed);
    void upAfoul(double speed);
    void downAfoul(double speed);

    HitMove hitMove;
    FlightStep shootFuncDeputize = nullptr;
    double shootSpeed = 0;

    /// Raised when a jump table turns the bomb.
    bool hitself = false;

    /// Run in order once a frame; a step's changes to the list hold from the next frame.
    std::vector<Handler> engineArr;

protected:
    /// Everything of `init` that can be seen or heard.
    void appear();

    virtual void setBombPow();
    virtual void setBombMc() { bombMc_ = "bomb0"; }
    virtual void createMC();
    virtual void setMapInfo() { resetMap(); }
    virtual void blastMode();
    virtual void addBombSound();
    virtual void takeCount();
    virtual void flightAimed(Direction) {}

    /// Whether it is one of those that the owner's `bombNum` counts.
    virtual bool usesAllowance() const { return true; }

    /// The calls of `ended` that the fire lasts.
    virtual int fireSteps() const { return 17; }

    void listenForBlast();
    void joinOwnersList();

    /// The blast with its sound.
    void goOff();

    /// What every blast begins with. Answers false if the bomb has blasted before.
    bool beginBlast();
    void startFireStep();
    Direction flightDirection() const;

    std::string_view bombMc_;
    int blastTime_ = 0;
    int time_ = 0;
    int bombPow_ = 1;

private:
    void blastHandle();
    void kickedFly();
    void changeBombDirection();
    void comeToRest();

    /// Answers whether the arm goes on.
    bool blastArmCell(Direction direction, int distance);
    void burn(Cell cell);
    void deleFire();

    void leaveOwner();
    void leaveFrameLoop();
    void leaveGrid();

    Cell startCell_;
    bool isBlast_ = false;
    int continueTime_ = 0;
    std::vector<Cell> blastArr_;
    std::vector<Ref<Clip>> armPieces_;
};

}  // namespace fuselo::legacy
