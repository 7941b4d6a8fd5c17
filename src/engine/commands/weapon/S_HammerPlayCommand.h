#pragma once

#include "engine/commands/weapon/SwingCommand.h"

namespace fuselo {

/// One blow of the hammer, on the next cell and on the robots that share the wielder's own.
class S_HammerPlayCommand : public SwingCommand {
public:
    explicit S_HammerPlayCommand(S_AbstractWeapon* hammer);

    std::string_view name() const override { return "HammerPlayCommand"; }

private:
    void land() override;
};

}  // namespace fuselo
