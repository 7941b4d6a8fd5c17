#pragma once

#include "legacy/commands/weapon/PlayCommand.h"

namespace fuselo::legacy {

class AbstractItem;

/// Hits one thing on the cell ahead: a box, else bombs, else a pick-up, else a switch.
class HammerPlayCommand : public PlayCommand {
public:
    static constexpr std::string_view NAME = "HammerPlayCommand";

    using PlayCommand::PlayCommand;
    std::string_view name() const override { return NAME; }
    void execute() override;
};

/// Of the pick-ups that the punch passes it grabs the farthest, whatever the mode allows.
class BoxingPlayCommand : public PlayCommand {
public:
    static constexpr std::string_view NAME = "BoxingPlayCommand";

    using PlayCommand::PlayCommand;
    std::string_view name() const override { return NAME; }
    void execute() override;

private:
    /// Answers whether the punch stops at that cell.
    bool tryToDestory(Cell cell);

    AbstractItem* eatItem_ = nullptr;
};

/// Launches the nearest bomb within reach, even one behind a box.
class PushBoxingPlayCommand : public PlayCommand {
public:
    static constexpr std::string_view NAME = "PushBoxingPlayCommand";

    using PlayCommand::PlayCommand;
    std::string_view name() const override { return NAME; }
    void execute() override;

private:
    /// Answers whether a bomb was launched.
    bool tryToHit(Cell cell);
};

}  // namespace fuselo::legacy
