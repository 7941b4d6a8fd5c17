#pragma once

#include "foundation/robot/CommandChain.h"

namespace fuselo::legacy {

class InvincibilityProp;

/// The spell of an invincibility pick-up: its start clip, then a rainbow glow in which the robot
/// strikes everyone on its cell. It shares the robot's one state with `InvincibilityCommand`, so
/// whichever ends first ends the immunity of both.
class InvincibilityCommandChain : public CommandChain {
public:
    static constexpr std::string_view NAME = "InvincibilityCommandChain";

    explicit InvincibilityCommandChain(InvincibilityProp* prop);
    std::string_view name() const override { return NAME; }
};

}  // namespace fuselo::legacy
