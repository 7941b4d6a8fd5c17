#pragma once

#include "legacy/commands/weapon/PlayCommand.h"

namespace fuselo::legacy {

class GrenadeProp;
class LandmineProp;
class LauncherProp;

/// Lays the mine on its first run.
class LandminePlayCommand : public PlayCommand {
public:
    static constexpr std::string_view NAME = "LandminePlayCommand";

    explicit LandminePlayCommand(LandmineProp* weapon);
    std::string_view name() const override { return NAME; }
    void execute() override;

private:
    LandmineProp* layer_;
};

/// Blasts the cell that is two ahead when the throw lands, whatever stands there by then.
class GrenadePlayCommand : public PlayCommand {
public:
    static constexpr std::string_view NAME = "GrenadePlayCommand";

    explicit GrenadePlayCommand(GrenadeProp* weapon);
    std::string_view name() const override { return NAME; }
    void execute() override;

private:
    GrenadeProp* grenade_;
};

/// Fires the rocket when the play clip has ended.
class LauncherPlayCommand : public PlayCommand {
public:
    static constexpr std::string_view NAME = "LauncherPlayCommand";

    explicit LauncherPlayCommand(LauncherProp* weapon);
    std::string_view name() const override { return NAME; }
    void execute() override;

private:
    LauncherProp* launcher_;
};

/// Moves a held grenade's marker at each step and turn of its robot.
class GrenadeAimCommand : public RobotCommand {
public:
    explicit GrenadeAimCommand(GrenadeProp* weapon);
    void execute() override;
    void dispose() override;

private:
    GrenadeProp* grenade_;
    Direction lastFacing_ = Direction::NONE;
    Cell lastCell_;
};

}  // namespace fuselo::legacy
