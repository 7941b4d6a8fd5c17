/*
 * Builds the robots of a human player as `S_PersonRobot`, the type that the unchecked cast in
 * `keyboard` relies on.
 */
#include "engine/gameEngine/S_PersonPlayer.h"

#include "engine/gameEngine/robot/S_PersonRobot.h"
#include "engine/match/S_GameController.h"
#include "foundation/GameModel.h"
#include "foundation/utils/XmlManager.h"

namespace fuselo {

S_PersonInteractiveController* S_PersonPlayer::keyboard() const {
    return robot ? static_cast<S_PersonRobot&>(*robot).keyboard() : nullptr;
}

S_AbstractRobot* S_PersonPlayer::buildRobot(int robotID) {
    auto* built = game_->make<S_PersonRobot>(game_, robotID, this, clothId, hatId, expId);
    // The speed is found by difficulty first, then by mode, and is set after construction so that
    // it replaces the earlier value.
    const XmlElement& speeds = XmlManager::xml().child("player").child(GameModel::difficulty);
    built->model->setMoveSpeed(speeds.child(game_->gameMode).child("model").number("moveSpeed"));
    return built;
}

}  // namespace fuselo
