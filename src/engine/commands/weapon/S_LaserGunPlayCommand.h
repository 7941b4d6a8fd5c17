#pragma once

#include "engine/commands/weapon/WeaponPlayCommand.h"

namespace fuselo {

class Container;
class ReelProxy;
class S_Laser;

/// One shot of the laser gun: it charges for one pass of a clip, fires in the robot's next step,
/// and holds the beam on show for a quarter of a second.
class S_LaserGunPlayCommand : public WeaponPlayCommand {
public:
    explicit S_LaserGunPlayCommand(S_AbstractWeapon* gun);

    std::string_view name() const override { return "LaserGunPlayCommand"; }
    void execute() override;

private:
    void charged() { isCharged_ = true; }
    void clearPlay() override;

    Ref<Container> laserContainer_;
    Ref<ReelProxy> charge_;
    S_Laser* laser_ = nullptr;
    bool isCharged_ = false;
    int heldFrames_ = 0;
};

}  // namespace fuselo
