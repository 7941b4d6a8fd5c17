#pragma once

#include <string_view>
#include <vector>

#include "engine/bombs/S_AbstractBomb.h"
#include "engine/gameEngine/S_HitMove.h"

namespace fuselo {

class BlastPicture;
class ReelProxy;

/// The bomb that a robot lays. It blows in a cross on the second step after its fuse has been
/// counted, and its fire then kills everybody but the owner for half a second, during which the
/// bomb still fills its cell. A kicked bomb flies with its fuse held, and counts anew where it
/// comes to rest; in soccer it blows there.
class S_Bomb : public S_AbstractBomb, public TwoStep {
public:
    S_Bomb(S_GameController* game, IBombAdder* owner, Cell cell);
    void init() override;

    /// A copy of the cell's list of bombs.
    static std::vector<S_Bomb*> allOn(const S_Map& map, Cell cell);

    double xPos() const override { return xPos_; }
    double yPos() const override { return yPos_; }
    void setXPos(double x) override;
    void setYPos(double y) override;

    int bombPow() const { return bombPow_; }

    /// The length of the fuse and what is left of it, in frames.
    int blastTime() const { return blastTime_; }
    virtual int leavingsTime() const { return blastTime_ - time_; }

    /// Makes the next fuse step blow it. A bomb in flight takes no notice.
    void forceBlast() { time_ = blastTime_ + 1; }

    virtual bool checkKickable(Direction /*direction*/) const { return true; }

    /// Aims the bomb and sends it flying at that many pixels a frame.
    void kick(Direction direction, int speed);

    void dispose() override;

    /// The AI's note of when another blast will set this bomb off.
    int possibleBlastTime = -1;

    /// The way that the bomb flies.
    Direction flyingDirection = Direction::NONE;

protected:
    virtual void startFly();
    virtual void blast();
    virtual void placePicture();

    /// Moves the registration when the bomb has entered another cell, and answers whether it had.
    virtual bool updateBombPos();

    /// Puts a picture into the floor layer: just above the owner, or on top.
    void showAboveOwner(const Ref<DisplayObject>& picture);

    std::string_view bombMc_ = "bomb0";
    Ref<ReelProxy> mc_;
    int bombPow_ = 1;
    int blastTime_;
    bool fuseBurns_ = true;

private:
    void bombEngine();
    void takeCount();
    void kickedFly();
    void recordCell(Cell cell);
    void spreadArms();

    /// Burns and hits one cell of an arm, and answers whether the arm goes on behind it.
    bool reach(Direction direction, int distance);
    void ignite(Cell cell);
    void ended();

    S_HitMove hitMove_;
    int time_ = 0;
    int shootSpeed_ = 0;
    /// A bomb kicked again in flight makes one more step a frame.
    int flightSteps_ = 0;
    bool isBlast_ = false;
    int continueTime_ = 0;
    std::vector<Cell> blastArr_;
    Ref<BlastPicture> blastPicture_;
};

}  // namespace fuselo
