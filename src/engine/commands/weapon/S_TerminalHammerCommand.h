#pragma once

#include <set>
#include <vector>

#include "engine/commands/weapon/SwingCommand.h"
#include "platform/geometry/Geometry.h"

namespace fuselo {

/// One slam of the shock-wave hammer, which lasts until its wave has reached the outer ring. The
/// whole lane is marked as dangerous meanwhile.
class S_TerminalHammerCommand : public SwingCommand {
public:
    explicit S_TerminalHammerCommand(S_AbstractWeapon* hammer);

    std::string_view name() const override { return "TerminalHammerCommand"; }
    void execute() override;

private:
    void land() override;
    void swingEnded() override {}
    void setNodeDangerous(Cell from);
    void makeWavePoint(Point point);
    void clearPlay() override;

    bool isStart_ = false;
    Point start_;
    int step_ = 0;
    std::vector<Cell> nodeReverse_;
    std::set<Cell> checkedPosition_;
};

}  // namespace fuselo
