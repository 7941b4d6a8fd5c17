#pragma once

#include "engine/gameEngine/GridGeometry.h"
#include "foundation/data/Cell.h"
#include "platform/core/EventDispatcher.h"
#include "platform/geometry/Geometry.h"

namespace fuselo {
class Clip;
class Container;
}  // namespace fuselo

namespace fuselo::legacy {

class Game;
class Map;

/// Cuts both coordinates towards zero.
inline Point wholePixels(Point point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

constexpr int signOf(double value) {
    return (value > 0) - (value < 0);
}

/// The base of everything that stands on the grid. Its position is that of its top-left corner from
/// the map's origin and is kept in its container; its cell is the cell of its centre.
class AbstractObject : public EventDispatcher {
public:
    explicit AbstractObject(Game* game);

    virtual double xPos() const;
    virtual double yPos() const;
    virtual void setXPos(double x);
    virtual void setYPos(double y);
    Point position() const { return {xPos(), yPos()}; }
    void setPosition(Point position);

    virtual int xN() const { return gridIndex(xPos() + itemWid / 2.0); }
    virtual int yN() const { return gridIndex(yPos() + itemHei / 2.0); }
    Cell cell() const { return {xN(), yN()}; }

    /// For `Tool::cutTest`.
    Rect rect() const;

    /// It takes no mouse events. It stays readable after `dispose`.
    const Ref<Container>& container() const { return container_; }

    /// Takes the pictures off the display and forgets `mc`. Entries in the frame loop stay.
    virtual void dispose();

    Game* const game;
    Map* const map;

    /// Each class gives it its own meaning. A box that has it is breakable.
    bool isExist = false;
    int itemWid = GameConfig::GRID_SIZE;
    int itemHei = GameConfig::GRID_SIZE;

    /// The main picture, and the layer that the container belongs in.
    Ref<Clip> mc;
    Ref<Container> mainContainer;

    /// The heading of a moving obstacle.
    Point aspect;

    /// A carried speed, which the last step of a corner slide allows for.
    Point transSpeed;

protected:
    const Ref<Container> container_;

    /// Where a moving subclass last registered on the map.
    int prevXGrid_ = 0;
    int prevYGrid_ = 0;
};

/// A class of grid objects as a value: the test for being one of them. Null is of no class.
using ObjectClass = bool (*)(const AbstractObject*);

template <class T>
bool isA(const AbstractObject* object) {
    return dynamic_cast<const T*>(object) != nullptr;
}

}  // namespace fuselo::legacy
