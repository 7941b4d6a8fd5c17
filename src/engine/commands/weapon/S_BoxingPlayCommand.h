#pragma once

#include "engine/commands/weapon/SwingCommand.h"

namespace fuselo {

class S_AbstractItem;
class S_BoxingProp;

/// One punch of the glove. The farthest pick-up that it reached is the robot's when it ends.
class S_BoxingPlayCommand : public SwingCommand {
public:
    explicit S_BoxingPlayCommand(S_BoxingProp* glove);

    std::string_view name() const override { return "BoxingPlayCommand"; }

    /// The free cells that the glove stretches over, 0 to 2.
    int checkAttackDistance() const;

private:
    Cell cellAhead(int distance) const;
    void land() override;

    /// Answers whether the punch stops at the cell.
    bool tryToDestroy(Cell cell);
    void release() override;

    int attackDistance_;
    S_AbstractItem* propGet_ = nullptr;
};

}  // namespace fuselo
