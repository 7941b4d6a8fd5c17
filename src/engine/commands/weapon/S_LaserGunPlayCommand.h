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

private:
    void charged();
    void clearPlay() override;

    Ref<Container> laserContainer_;
    Ref<ReelProxy> charge_;
    S_Laser* laser_ = nullptr;
    CommandChain* beam_ = nullptr;
};

}  // namespace fuselo
