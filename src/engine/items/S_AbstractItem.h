#pragma once

#include "engine/gameEngine/S_AbstractMoveObject.h"
#include "foundation/robot/PickUp.h"

namespace fuselo {

class Armature;
class S_AbstractRobot;

/// A pick-up. It is its cell's prop from the moment it is made, and replaces the one that lay
/// there. The object lives on after it is taken when its effect needs it.
class S_AbstractItem : public S_AbstractMoveObject, public IPickUp, public TwoStep {
public:
    S_AbstractItem(S_GameController* game, Cell cell);
    void init() override;

    /// The cell that it lies on; (-1, -1) once it is taken.
    int xN() const override { return xN_; }
    int yN() const override { return yN_; }

    /// The icon, or null when that is gone.
    Ref<DisplayObject> display() const override;

    /// Chooses the icon and the badge.
    int propNum() const { return propNum_; }

    /// A pick-up in three steps: the test, the effect on the robot, and leaving the map.
    bool canEated(const S_AbstractRobot* /*robot*/) const { return isExist; }
    virtual void changeStage(S_AbstractRobot* robot);
    void eatProp();

    /// All three. Nothing happens while the item is in flight.
    void offerTo(S_AbstractRobot* robot);

    /// Smashes an item that lies on the map.
    void deleProp();

    /// In flight the item keeps its cell, but can be neither taken nor smashed.
    void removeFromMap() { isExist = false; }
    void reAddToMap();

    /// Flies the icon in an arc from a point of the map to its cell, where it lands after that
    /// time: on the cell's lower left corner, or on the point given.
    void throwFrom(Point start, double seconds);
    void throwFrom(Point start, Point landing, double seconds);

    void dispose() override;

protected:
    /// Sets `propNum_`.
    virtual void setNum() = 0;

    int propNum_ = 0;

private:
    void setProp();
    void occupyCell();
    void placeIcon();
    void leaveMap();

    Ref<Armature> icon_;
};

}  // namespace fuselo
