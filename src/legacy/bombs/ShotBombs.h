#pragma once

#include <span>

#include "legacy/bombs/Bomb.h"

namespace fuselo::legacy {

/// A shot. It is on no cell and has no fuse; it hits all it passes but its shooter, and ends,
/// without fire, on the first obstacle. Its maker aims it.
class ShotBomb : public Bomb {
public:
    ShotBomb(Game* game, AbstractRobot* shooter);
    void init() override;
    void blast() override;

protected:
    struct Look {
        Direction facing;
        int frame;
        Point offset;
    };

    virtual std::span<const Look> looks() const = 0;

    void setBombPow() override { bombPow_ = 1; }
    void createMC() override;
    void setMapInfo() override {}
    void blastMode() override;
    bool usesAllowance() const override { return false; }
    int fireSteps() const override { return 12; }

private:
    void hitReset();
};

class FireballBomb : public ShotBomb {
public:
    using ShotBomb::ShotBomb;

protected:
    void setBombMc() override { bombMc_ = "ninjialBomb_fire"; }
    std::span<const Look> looks() const override;
};

class TripleShootGunBomb : public ShotBomb {
public:
    using ShotBomb::ShotBomb;

protected:
    void setBombMc() override { bombMc_ = "bullet_fire"; }
    std::span<const Look> looks() const override;
};

}  // namespace fuselo::legacy
