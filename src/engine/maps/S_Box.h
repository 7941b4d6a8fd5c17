#pragma once

#include "engine/gameEngine/S_AbstractObject.h"
#include "foundation/data/Cell.h"
#include "foundation/data/Direction.h"

namespace fuselo {

class ReelProxy;

/// One box on one cell. `isExist` is true for a breakable box and false for a fixed one, and never
/// changes. Centre pieces and rebounds stand on fixed boxes that have no picture.
class S_Box : public S_AbstractObject {
public:
    S_Box(S_GameController* game, Cell cell, bool breakable, Ref<DisplayObject> picture = nullptr);

    /// Puts a fixed box without a picture on the cell, in place of any box that stood there.
    static void placeUnseen(S_GameController* game, Cell cell);

    double xPos() const override;
    double yPos() const override;

    /// Shows sparks on the side that a hit travelling in that direction meets.
    void hitBox(Direction direction);

    /// Starts the break, at whose end a prop may drop. The caller also calls the map's `deleBox`.
    virtual void deleteBox();

    void dispose() override;

    /// A computer robot is on its way to bomb this box.
    bool targeted = false;

protected:
    virtual void createProp();

    /// False once the break has begun, and for a box without a picture.
    bool isShown() const;

    Ref<DisplayObject> picture_;

private:
    void removeSparks();
    void breakEnded();

    Ref<ReelProxy> sparks_;
    Ref<ReelProxy> debris_;
};

}  // namespace fuselo
