/*
 * Takes robots out of the match once their last clip has played. Both commands start the clip's
 * phase in execute() and register watchClip() as a dead handler of the game engine, which polls
 * the clip's frame. When it is done, the handler removes itself and calls deleRobot(). Only a
 * death, not a fall, lays pick-ups back into the arena.
 */
#include "legacy/commands/robot/DeathCommands.h"

#include "foundation/data/GameMode.h"
#include "foundation/robot/RobotModel.h"
#include "legacy/gameengine/AbstractMoveObject.h"
#include "legacy/gameengine/AbstractPlayer.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/GameEngine.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/items/ItemClass.h"
#include "platform/core/Chance.h"
#include "platform/display/Clip.h"

namespace fuselo::legacy {

namespace {

constexpr int WEAPONS_GIVEN_BACK = 2;

/// Answers whether there was a free cell for a new pick-up of that kind.
bool layAnother(Game* game, const IPickUp& item) {
    const std::optional<Cell> cell = AbstractMoveObject::containerMove(*game->map);
    if (cell) {
        makeItem(game, *itemClassOf(item), *cell);
    }
    return cell.has_value();
}

}  // namespace

void RobotDeadCommand::execute() {
    if (isRobotDead()) {
        return;
    }
    robot_->player->robotDead();
    robot_->game->gameEngine->addDeadHandler({this, &RobotDeadCommand::watchClip});
    robot_->view->mc->play();
}

void RobotDeadCommand::watchClip() {
    // A clip that is already gone counts as finished: the handler is removed, but no pick-ups are
    // laid and deleRobot() is not called.
    const Ref<Clip> clip = robot_->view->mc;
    // A clip of 20 frames counts as played at frame 19 here, whereas the fall waits for frame 20.
    if (clip && clip->currentFrame() < clip->totalFrames() - 1) {
        return;
    }
    Game& game = *robot_->game;
    game.gameEngine->removeDeadHandler({this, &RobotDeadCommand::watchClip});
    if (!clip) {
        return;
    }
    clip->stop();
    if (game.gameMode != GameMode::ARCADE_MODE) {
        // This must precede deleRobot(), since it reads the lists in the robot's model.
        giveBackPickUps();
    }
    game.deleRobot(robot_);
}

void RobotDeadCommand::giveBackPickUps() {
    for (const IPickUp* tool : robot_->model->propArr) {
        layAnother(robot_->game, *tool);
    }
    std::vector<IPickUp*>& weapons = robot_->model->weaponPropArr;
    for (int pass = 0; pass < WEAPONS_GIVEN_BACK && !weapons.empty(); ++pass) {
        const auto drawn = weapons.begin() + randomIndex(weapons.size());
        // A weapon leaves the list only once it is laid, so the second pass cannot draw it again.
        // A pass that finds no free cell is used up all the same. With three weapons and room
        // enough, two are laid and one stays in the list.
        if (layAnother(robot_->game, **drawn)) {
            weapons.erase(drawn);
        }
    }
}

void RobotFallCommand::execute() {
    if (isRobotDead()) {
        return;
    }
    robot_->fall();
    // Without a player no handler is registered, so watchClip() does not run for such a faller.
    if (robot_->player) {
        robot_->game->gameEngine->addDeadHandler({this, &RobotFallCommand::watchClip});
    }
}

void RobotFallCommand::watchClip() {
    const Ref<Clip> clip = robot_->view->mc;
    if (clip && clip->currentFrame() < clip->totalFrames()) {
        return;
    }
    Game& game = *robot_->game;
    game.gameEngine->removeDeadHandler({this, &RobotFallCommand::watchClip});
    if (clip) {
        clip->stop();
        game.deleRobot(robot_);
    }
}

}  // namespace fuselo::legacy
