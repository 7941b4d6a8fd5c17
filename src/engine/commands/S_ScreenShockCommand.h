#pragma once

#include "engine/commands/S_AbstractCommand.h"
#include "engine/commands/S_HVDirection.h"
#include "platform/core/Callback.h"
#include "platform/geometry/Geometry.h"

namespace fuselo {

class DisplayObject;
class S_GameController;

/// Jolts a display back and forth, one move a frame from the engine list, for one frame less than
/// `times` rounded up to an even number. However it ends, by itself or by `dispose`, it puts the
/// display back and calls the callback once.
class S_ScreenShockCommand : public S_AbstractCommand {
public:
    S_ScreenShockCommand(S_GameController* game, DisplayObject* target, int times,
                         std::string_view direction, double margin, Handler callback = nullptr);

    void execute() override;

private:
    void release() override;

    S_GameController* game_;
    Weak<DisplayObject> target_;
    Point origin_;
    Point jolt_;
    Handler callback_;
    int times_;
    int counter_ = 1;
};

}  // namespace fuselo
