#pragma once

#include "engine/commands/S_AbstractCommand.h"
#include "engine/gameEngine/AnimationWait.h"

namespace fuselo {

class S_AbstractRobot;

/// One lethal hit, executed at once. It costs a rider the ride, else a shield, else the life; a
/// protected robot takes no harm.
class S_TryToKillCommand : public S_AbstractCommand {
public:
    explicit S_TryToKillCommand(S_AbstractRobot* robot) : robot_(robot) {}

    std::string_view name() const override { return "TryToKillCommand"; }
    void execute() override;

private:
    void destroyRide();
    void rideDestroyed();

    S_AbstractRobot* robot_;
    AnimationWait wreck_;
};

/// Whether an attacker also earns the kill when a shield or ride saves the victim.
enum class KillCredit { ForDeathOnly, ThroughArmour };

/// Deals a lethal hit, if the victim can take one, and credits the attacker, who may be null.
void strikeRobot(S_AbstractRobot* victim, S_AbstractRobot* attacker = nullptr,
                 KillCredit credit = KillCredit::ForDeathOnly);

}  // namespace fuselo
