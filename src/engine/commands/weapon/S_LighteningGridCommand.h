#pragma once

#include "engine/commands/S_AbstractCommand.h"
#include "foundation/data/Cell.h"

namespace fuselo {

class ReelProxy;
class S_AbstractRobot;

/// One strike of the lightning, run from the engine list. A warning marks its cell; after a second
/// the bolt comes and kills there for another. The cell's contents go when the warning does.
class S_LighteningGridCommand : public S_AbstractCommand {
public:
    S_LighteningGridCommand(S_AbstractRobot* owner, Cell from, Cell target);

    std::string_view name() const override { return "LighteningGridCommand"; }
    void execute() override;

private:
    void showWarning();
    void endWarning();
    void showBolt();
    void release() override;

    S_AbstractRobot* robot_;
    Cell from_;
    Cell target_;
    int currentTime_ = 0;
    Ref<ReelProxy> lighteningPot_;
    Ref<ReelProxy> lighteningLine_;
};

}  // namespace fuselo
