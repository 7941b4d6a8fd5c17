#pragma once

#include <string>

#include "foundation/data/Direction.h"
#include "legacy/gameengine/AbstractObject.h"
#include "legacy/gameengine/Game.h"

namespace fuselo {
class RobotModel;
class TextField;
}  // namespace fuselo

namespace fuselo::legacy {

class AbstractWeapon;
class InvincibilityProp;

/// The picture of a robot, and its place on the grid. Its clip is the symbol "_r", character, ride,
/// facing, and is made anew at every turn, so nothing should hold on to `mc`.
class RobotView : public AbstractObject {
public:
    RobotView(RobotModel* model, Game* game, int clothID, int hatID);

    /// Rebuilds the clip, stopped. It does nothing for the id -1 and for a dead robot.
    void setRobotMc(int robotID = -1, Direction direction = Direction::DOWN);
    void resetRobotMc();

    /// Shows the clip of a death, stopped, or that of a fall in a direction. A missing clip falls
    /// back to the one on foot, then to the plain death, then to an empty one.
    void setDeadMc(Direction fallDirection = Direction::NONE);

    /// Rebuilds the clip and plays it, with the weapon and the shield.
    void robotTurn(Direction direction);
    void normalStop();
    void robotMoveStop(bool removeWeapon);
    void stopStage() { robotMoveStop(true); }

    void robotPause();

    /// Without `playAll` only the effect of a pick-up plays again.
    void robotResume(bool playAll);

    /// Follows the robot into another row.
    void resetMainContainer();

    /// Flies above every row to the landing point, bending towards `bend`.
    void jump(Point landing, Point bend, double seconds, const Handler& onLanded);

    /// Leaves only the robot's clip in the container.
    void clearDisplay();
    void clearWeapon();
    void removeShieldDisplay();
    void setFootMc();

    /// Puts `itemMc` on top.
    void setItemMc();
    void setLifeText(std::string_view text);

    /// The cell that the robot has wholly entered in the way it faces.
    int getRobotxGrid() const;
    int getRobotyGrid() const;

    /// A new weapon disposes the one before it.
    AbstractWeapon* weaponObj() const { return weaponObj_; }
    void setWeaponObj(AbstractWeapon* weapon);

    void dispose() override;

    RobotModel* const model;
    RowLayer robotRow = RowLayer::ComputerRobots;
    int clothID;
    int hatID;

    /// The weapon at the robot's hand and the shield, if it has them.
    Ref<Clip> weaponMc;
    Ref<Clip> shieldContainer;

    /// Holds the effect clips of pick-ups.
    Ref<Container> itemMc;
    InvincibilityProp* mcFilter = nullptr;

private:
    void showClip(Ref<Clip> clip);
    void dress();
    void showShield();
    void playAllClips(bool play);

    AbstractWeapon* weaponObj_ = nullptr;
    Ref<TextField> lifeText_;
};

}  // namespace fuselo::legacy
