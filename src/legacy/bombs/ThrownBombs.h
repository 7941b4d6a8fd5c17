#pragma once

#include "legacy/bombs/Bomb.h"

namespace fuselo::legacy {

/// Arms once its layer has left the cell, and then goes off under any robot.
class LandmineBomb : public Bomb {
public:
    LandmineBomb(Game* game, AbstractRobot* layer);
    void init() override;

protected:
    void setBombPow() override { bombPow_ = 2; }
    void setBombMc() override { bombMc_ = "mine_bomb"; }
    void blastMode() override;
    bool usesAllowance() const override { return false; }

private:
    void hitReset();

    bool hasOutLandBomb_ = false;
};

/// Has no fuse: its maker calls `blast`.
class GrenadeBomb : public Bomb {
public:
    GrenadeBomb(Game* game, AbstractRobot* thrower, Cell target);

protected:
    void setBombPow() override { bombPow_ = 1; }
    void addBombSound() override;
    void blastMode() override {}
};

/// A rocket. It is on no cell, and goes off against an obstacle or a robot.
class LauncherBomb : public Bomb {
public:
    LauncherBomb(Game* game, AbstractRobot* firer);
    void init() override;

protected:
    void setBombPow() override { bombPow_ = 1; }
    void setBombMc() override { bombMc_ = "launcherBomb"; }
    void createMC() override;
    void setMapInfo() override {}
    void blastMode() override;
    bool usesAllowance() const override { return false; }

private:
    void hitReset();
};

}  // namespace fuselo::legacy
