#pragma once

#include "engine/commands/S_AbstractCommand.h"
#include "foundation/robot/CommandChain.h"
#include "platform/core/Callback.h"

namespace fuselo {

class S_Laser;

/// The beam of a charged laser gun, in its robot's chain: the shot, and then the hold, at whose end
/// `ended` is called.
class S_LaserPlayCommandChain : public CommandChain {
public:
    S_LaserPlayCommandChain(S_Laser* laser, Handler ended);

    std::string_view name() const override { return "S_LaserPlayCommandChain"; }
};

/// Fires the beam, once, and leaves its place to a `LaserEndCommand`.
class ShootLaserCommand : public S_AbstractCommand {
public:
    ShootLaserCommand(S_Laser* laser, Handler ended) : laser_(laser), ended_(std::move(ended)) {}

    std::string_view name() const override { return "ShootLaserCommand"; }
    void execute() override;

private:
    S_Laser* laser_;
    Handler ended_;
};

/// Keeps the beam, which no longer hurts, on show for a moment.
class LaserEndCommand : public S_AbstractCommand {
public:
    explicit LaserEndCommand(Handler ended) : ended_(std::move(ended)) {}

    std::string_view name() const override { return "LaserEndCommand"; }
    void execute() override;

private:
    Handler ended_;
    int frames_ = 0;
};

}  // namespace fuselo
