#pragma once

#include "engine/commands/S_AbstractCommand.h"
#include "foundation/data/Cell.h"

namespace fuselo {

class ReelProxy;
class S_AbstractRobot;

/// One strike of the lightning, run from the engine list. A warning marks its cell; after a second
/// the bolt comes and kills there for another. The cell's contents go when the warning does. While
/// the warning shows, the painter rasterises the bolt's frames a few at a time, at the length and
/// angle that it will have: a strike brings up to six bolts at once, and made all in the frame
/// that shows them they would stall it.
class S_LighteningGridCommand : public S_AbstractCommand {
public:
    S_LighteningGridCommand(S_AbstractRobot* owner, Cell from, Cell target);

    std::string_view name() const override { return "LighteningGridCommand"; }
    void execute() override;

private:
    void showWarning();
    void endWarning();
    /// Made when first asked for, aimed and still.
    const Ref<ReelProxy>& bolt();
    void prepareBolt();
    void showBolt();
    void release() override;

    S_AbstractRobot* robot_;
    Cell from_;
    Cell target_;
    int currentTime_ = 0;
    Ref<ReelProxy> lighteningPot_;
    Ref<ReelProxy> lighteningLine_;
    int preparedFrames_ = 0;
};

}  // namespace fuselo
