#pragma once

#include "legacy/commands/weapon/PlayCommand.h"
#include "platform/tween/Tween.h"

namespace fuselo::legacy {

class FlamerProp;
class LaserGunProp;
class ShotGunProp;
class WaterGunProp;

/// Burns until the jet clip has played.
class FlamerPlayCommand : public PlayCommand {
public:
    static constexpr std::string_view NAME = "FlamerPlayCommand";

    explicit FlamerPlayCommand(FlamerProp* gun);
    std::string_view name() const override { return NAME; }
    void execute() override;

private:
    FlamerProp* gun_;
};

/// Sprays, at one use a frame, until the gun ends it.
class WaterGunPlayCommand : public PlayCommand {
public:
    static constexpr std::string_view NAME = "WaterGunPlayCommand";

    explicit WaterGunPlayCommand(WaterGunProp* gun);
    std::string_view name() const override { return NAME; }
    void execute() override;

private:
    WaterGunProp* gun_;
};

/// Waits for the charge and hands over to the beam.
class LaserGunPlayCommand : public PlayCommand {
public:
    static constexpr std::string_view NAME = "LaserGunPlayCommand";

    explicit LaserGunPlayCommand(LaserGunProp* gun);
    std::string_view name() const override { return NAME; }
    void execute() override;

private:
    LaserGunProp* gun_;
};

/// A press whose recoil holds the robot for a moment of real time after the last shot.
class RecoilPlayCommand : public PlayCommand {
public:
    using PlayCommand::PlayCommand;
    void dispose() override;

protected:
    void scheduleRelease();

private:
    TweenHandle release_;
};

/// Fires a fireball when the play clip has ended.
class ShotGunPlayCommand : public RecoilPlayCommand {
public:
    static constexpr std::string_view NAME = "ShotGunPlayCommand";

    explicit ShotGunPlayCommand(ShotGunProp* gun);
    std::string_view name() const override { return NAME; }
    void execute() override;

private:
    ShotGunProp* gun_;
};

/// Fires three bullets, the first at once.
class NinjialPlayCommand : public RecoilPlayCommand {
public:
    static constexpr std::string_view NAME = "NinjialPlayCommand";

    explicit NinjialPlayCommand(AbstractWeapon* gun, int gapFrames = 15);
    std::string_view name() const override { return NAME; }
    void execute() override;

private:
    int gapFrames_;
    int ticks_ = 0;
    int shotsFired_ = 0;
};

}  // namespace fuselo::legacy
