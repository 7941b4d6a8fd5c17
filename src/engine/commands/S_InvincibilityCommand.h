#pragma once

#include "engine/commands/S_AbstractCommand.h"
#include "engine/items/tools/S_InvincibilityView.h"

namespace fuselo {

class IPickUp;
class S_AbstractRobot;

/// The ten seconds in which a robot wears the aura and kills whoever shares its cell. It then
/// disposes the item that started it.
class S_InvincibilityCommand : public S_AbstractCommand {
public:
    S_InvincibilityCommand(IPickUp* item, S_AbstractRobot* robot);

    std::string_view name() const override { return "InvincibilityCommand"; }
    void execute() override;

private:
    void release() override { aura_.dispose(); }

    IPickUp* item_;
    S_AbstractRobot* robot_;
    S_InvincibilityView aura_;
    int frames_ = 0;
};

}  // namespace fuselo
