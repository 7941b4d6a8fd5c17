#pragma once

#include "engine/commands/weapon/WeaponPlayCommand.h"

namespace fuselo {

class Container;
class DisplayObject;
class ReelProxy;
class S_FlamerFire;

/// One flame, which burns every frame for one pass of its clip.
class S_FlamerPlayCommand : public WeaponPlayCommand {
public:
    S_FlamerPlayCommand(S_AbstractWeapon* flamer, const DisplayObject& nozzle);

    std::string_view name() const override { return "FlamerPlayCommand"; }
    void execute() override;

private:
    void clearPlay() override;

    Ref<Container> flameContainer_;
    Ref<ReelProxy> flame_;
    S_FlamerFire* flamerFire_;
};

}  // namespace fuselo
