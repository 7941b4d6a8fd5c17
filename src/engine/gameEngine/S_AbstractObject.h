#pragma once

#include "foundation/data/Cell.h"
#include "platform/core/EventDispatcher.h"
#include "platform/geometry/Geometry.h"

namespace fuselo {

class DisplayObject;
class S_GameController;
class S_Map;
class SpriteProxy;

/// The base of everything that stands on the grid. Positions are the pixels of the object's
/// top-left corner from the map's origin, and its cell is the cell of its centre. The base keeps
/// the position in its container; a subclass may keep it in `xPos_` and `yPos_` instead.
class S_AbstractObject : public EventDispatcher {
public:
    explicit S_AbstractObject(S_GameController* game);

    /// The cell that the object was placed on, wherever it has moved since.
    int xGrid() const { return xN_; }
    int yGrid() const { return yN_; }
    Cell gridCell() const { return {xN_, yN_}; }

    virtual double xPos() const;
    virtual double yPos() const;
    virtual void setXPos(double x);
    virtual void setYPos(double y);
    Point position() const { return {xPos(), yPos()}; }
    void setPosition(Point position);

    virtual int xN() const;
    virtual int yN() const;
    Cell cell() const { return {xN(), yN()}; }

    const Ref<SpriteProxy>& container() const { return container_; }
    virtual Ref<DisplayObject> display() const { return dis_; }
    void setDisplay(Ref<DisplayObject> display) { dis_ = std::move(display); }

    /// Gives up the display, the cells and the places in the scheduler.
    virtual void dispose() {}

    S_GameController* const game;
    S_Map* const map;

    /// A box is breakable; a bomb, pick-up or flag is active.
    bool isExist = false;
    int itemW;
    int itemH;
    Ref<SpriteProxy> mainContainer;

    /// A carried speed, which the last step of a corner slide allows for.
    Point transSpeed;

protected:
    Ref<SpriteProxy> container_;
    Ref<DisplayObject> dis_;
    int xN_ = 0;
    int yN_ = 0;
    double xPos_ = 0;
    double yPos_ = 0;
};

}  // namespace fuselo
