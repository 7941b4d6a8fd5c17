#pragma once

#include "legacy/bombs/AbstractBomb.h"

namespace fuselo::legacy {

class JetGun;

/// One shot of a gun's jet. Its position is the muzzle and its cell is its tip, which follows the
/// drawn length of the gun's jet clip. A fixed box squeezes the picture, and with it the reach.
class Jet : public AbstractBomb {
public:
    Jet(Game* game, JetGun* gun, int lengthCells);

    double xPos() const override { return origin().x; }
    double yPos() const override { return origin().y; }
    int xN() const override { return tipCell().x; }
    int yN() const override { return tipCell().y; }

    /// One frame of the jet. It does nothing once the shot is over or the shooter dead.
    void shootFire();
    void dispose() override;

protected:
    /// How many cells the tip is out when the jet is drawn that many long.
    virtual double reachOf(double drawnCells) const = 0;
    virtual void strike(Cell tip) = 0;

    Direction facing() const;
    Point origin() const;

    AbstractRobot* const robot_;
    const Ref<Clip> play_;

private:
    Cell tipCell() const;
    void shortenAt(const AbstractObject& box);

    const Ref<Clip> jet_;
    const double fullLength_;
};

/// Kills at its tip.
class FlamerFire : public Jet {
public:
    FlamerFire(Game* game, JetGun* gun) : Jet(game, gun, 3) {}

protected:
    double reachOf(double drawnCells) const override { return drawnCells; }
    void strike(Cell tip) override;
};

/// Pushes whoever it touches, and kills only by pushing into a black hole.
class WaterBomb : public Jet {
public:
    WaterBomb(Game* game, JetGun* gun) : Jet(game, gun, 5) {}

protected:
    double reachOf(double drawnCells) const override { return std::floor(drawnCells); }
    void strike(Cell tip) override;

private:
    Rect area() const;
    void push(AbstractRobot* robot);
};

}  // namespace fuselo::legacy
