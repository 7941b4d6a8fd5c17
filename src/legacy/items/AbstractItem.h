#pragma once

#include "foundation/robot/PickUp.h"
#include "legacy/gameengine/AbstractMoveObject.h"

namespace fuselo::legacy {

class AbstractRobot;
class PixelClip;

/// A pick-up. It lies on its cell from the moment it is made, in the place of whatever lay there,
/// until a robot takes it (`changeStage`, then `eatProp`) or something destroys it (`deleProp`).
/// Either way it sends "eat".
class AbstractItem : public AbstractMoveObject, public IPickUp, public TwoStep {
public:
    AbstractItem(Game* game, Cell cell);

    void init() override;

    /// Whether the mode lets the robot's side take a pick-up of this very class.
    virtual bool canEated(const AbstractRobot* robot) const;

    /// The effect on the robot that takes it; here, the item points.
    virtual void changeStage(AbstractRobot* robot);
    virtual void eatProp();
    virtual void deleProp();
    void deleDisplay();

    /// Takes over the cell's slot.
    void resetMap(Cell cell);

    /// Moves the registration along after a belt has carried the pick-up.
    void updateItemPos();
    void resetDisplay() override;
    void motionEnd() override;
    void dispose() override;

    const Ref<Container>& getContainer() const { return container_; }

protected:
    /// Sets `propNum_`.
    virtual void setNum() {}
    virtual void setProp();

    /// The icon's frame in the clip "prop".
    int propNum_ = 1;

private:
    void leaveCell();
    void removeIcon();
    void watchExplosion();

    /// The cell whose slot it last took.
    Cell slot_;
    PixelClip* icon_ = nullptr;
    bool isDisposed_ = false;
};

}  // namespace fuselo::legacy
