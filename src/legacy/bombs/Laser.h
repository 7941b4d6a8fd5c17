#pragma once

#include "legacy/bombs/AbstractBomb.h"

namespace fuselo {
class CommandChain;
}

namespace fuselo::legacy {

class LaserGunProp;

/// The beam of one shot, shown in its shooter's container. It deals all its hits in the frame in
/// which it is drawn, and only lingers afterwards. A box, a bomb or a tram car ends it, unless a
/// robot stands on that cell.
class Laser : public AbstractBomb, public TwoStep {
public:
    Laser(Game* game, LaserGunProp* gun);
    void init() override;

    double xPos() const override;
    double yPos() const override;

    void shoot();

    /// Removes the beam and gives the shooter back its freedom.
    void end();
    void dispose() override;

    LaserGunProp* const lasergun;
    AbstractRobot* const robot;
    const Cell direct;
    double startWid = 6;

private:
    double lengthToFarEdgeOf(Cell cell) const;
    void drawBeam(int freeCells, bool blocked);

    CommandChain* playChain_ = nullptr;
};

}  // namespace fuselo::legacy
