#pragma once

#include <vector>

#include "engine/commands/weapon/WeaponPlayCommand.h"

namespace fuselo {

class DisplayObject;
class ReelProxy;

/// One shot of the lightning. It launches the strikes, which then go on whatever becomes of the
/// robot or the weapon, and keeps the robot standing for two seconds.
class S_LighteningPlayCommand : public WeaponPlayCommand {
public:
    static constexpr int LIGHTENING_NUM = 6;

    S_LighteningPlayCommand(S_AbstractWeapon* lightning, const DisplayObject& wand);

    std::string_view name() const override { return "LighteningPlayCommand"; }
    void execute() override;

private:
    std::vector<Cell> wedge() const;
    std::vector<Cell> chooseTargets() const;
    void clearPlay() override;

    Ref<ReelProxy> flash_;
    int frames_ = 0;
};

}  // namespace fuselo
