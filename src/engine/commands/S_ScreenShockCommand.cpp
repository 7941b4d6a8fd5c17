/*
 * Swings a display between its starting place and a point one margin away, reversing the jolt
 * after each move, until the counter runs out or the weakly held display is gone. The constructor
 * registers the command with the engine and `release` withdraws it.
 */
#include "engine/commands/S_ScreenShockCommand.h"

#include "engine/match/S_GameController.h"

namespace fuselo {

S_ScreenShockCommand::S_ScreenShockCommand(S_GameController* game, DisplayObject* target, int times,
                                           std::string_view direction, double margin,
                                           Handler callback)
    : game_(game),
      target_(target),
      origin_(target->position()),
      jolt_(direction == S_HVDirection::HORIZON ? Point{margin, 0} : Point{0, margin}),
      callback_(std::move(callback)),
      times_(times + times % 2) {
    game_->gameEngine->addEngineHandler({this, &S_ScreenShockCommand::execute});
}

void S_ScreenShockCommand::execute() {
    // With 5 asked for, `times_` is 6: four calls move the display, two out and two back, and the
    // fifth disposes.
    if (!target_ || ++counter_ >= times_) {
        dispose();
        return;
    }
    target_->setPosition(target_->position() + jolt_);
    jolt_ = jolt_ * -1;
}

void S_ScreenShockCommand::release() {
    if (target_) {
        target_->setPosition(origin_);
    }
    game_->gameEngine->removeEngine({this, &S_ScreenShockCommand::execute});
    callback_();
}

}  // namespace fuselo
