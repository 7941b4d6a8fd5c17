#pragma once

#include "engine/commands/S_AbstractCommand.h"
#include "foundation/data/Direction.h"

namespace fuselo {

class S_AbstractRobot;
class S_AbstractWeapon;
class S_GameController;
class S_Map;

/// One attack of a weapon, which is closed to another meanwhile. However it ends, it releases the
/// robot once. `finish` is its own end and counts a use; `dispose` cuts it off without one.
class WeaponPlayCommand : public S_AbstractCommand {
protected:
    explicit WeaponPlayCommand(S_AbstractWeapon* weapon);

    void finish();

    /// Takes away what the attack shows and marks.
    virtual void clearPlay() = 0;

    void release() override;

    S_AbstractWeapon* const weapon_;
    S_AbstractRobot* const robot_;
    S_GameController& game_;
    S_Map& map_;

    /// The way that the robot faced when the attack began.
    const Direction facing_;
};

}  // namespace fuselo
