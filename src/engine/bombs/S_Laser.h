#pragma once

#include <vector>

#include "engine/bombs/S_AbstractBomb.h"

namespace fuselo {

class ReelProxy;

/// One beam of the laser gun. Its container holds the beam's pieces and belongs at the muzzle.
class S_Laser : public S_AbstractBomb {
public:
    S_Laser(S_AbstractRobot* robot, Direction direct);

    /// The point from which the beam's length is reckoned.
    double xPos() const override;
    double yPos() const override;

    /// Shows the beam and hits its cells, once: from the robot's own up to the first that holds a
    /// box or a bomb and no robot.
    void shoot();

    void dispose() override;

private:
    bool stopsBeam(Cell cell) const;
    void showBeam(const std::vector<Cell>& cells);
    double lengthTo(Cell lastPassed) const;
    Ref<ReelProxy> addPiece(SpriteProxy& parent, int frame, double distance);

    S_AbstractRobot* robot_;
    Direction direct_;
    std::vector<Ref<ReelProxy>> pieces_;
};

}  // namespace fuselo
