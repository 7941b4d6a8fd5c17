#include "engine/commands/S_RobotDeadCommand.h"

#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/S_AbstractPlayer.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/items/ItemClass.h"
#include "engine/items/S_AbstractItem.h"
#include "engine/match/MatchScreens.h"
#include "engine/match/S_GameController.h"
#include "foundation/data/GameMode.h"
#include "foundation/devkit/Attach.h"
#include "foundation/robot/RobotModel.h"
#include "foundation/tool/S_GameArtAssetManager.h"
#include "foundation/tool/SpriteProxy.h"
#include "platform/core/Chance.h"
#include "platform/core/Strings.h"
#include "platform/display/Clip.h"

namespace fuselo {

namespace {

constexpr Point CLIP_OFFSET{0, 10};

/// Of the power-ups, and again of the weapons.
constexpr std::size_t MOST_THROWN = 2;
constexpr double SHORTEST_FLIGHT_SECONDS = 0.8;

/// What the robot has on, each a frame number from 1, its own look.
struct Worn {
    int hat;
    int cloth;
};

/// The art of a death shows the robot's own look; its copies of the hat and the outfit are told
/// what the robot wears on every frame that builds them anew. The face stays the dizzy one of the
/// art, whatever face the robot wore, so that a breakdown always reads as one.
void dress(const Container& art, const Worn& worn) {
    for (const auto& child : art.children()) {
        const auto part = std::dynamic_pointer_cast<Clip>(child);
        if (part && part->name() == "hat") {
            part->gotoAndStop(worn.hat);
        } else if (part && part->name() == "body") {
            part->gotoAndStop(worn.cloth);
        } else if (const auto inner = std::dynamic_pointer_cast<Container>(child)) {
            dress(*inner, worn);
        }
    }
}

/// Rasterised once for each robot and outfit in a match.
Ref<ReelProxy> startDeathClip(const S_AbstractRobot& robot) {
    const RobotModel& model = *robot.model;
    const Worn worn{model.hatID, model.clothID};
    const Ref<Clip> art = Attach::getReel("death_robot_" + std::to_string(model.robotID));
    dress(*art, worn);
    for (int frame = 2; frame <= art->totalFrames(); ++frame) {
        art->setFrameScript(frame, {art.get(), [shown = art.get(), worn] { dress(*shown, worn); }});
    }
    const std::string outfit =
        concat("_worn_", std::to_string(worn.hat), "_", std::to_string(worn.cloth));
    auto clip = S_GameArtAssetManager::transMcToCustomClip(art, GameConfig::ASSET_SCALE, outfit);
    matchJuggler().add(clip);
    return clip;
}

void throwBack(const S_AbstractRobot& robot, const IPickUp& taken, Cell target) {
    const double seconds = SHORTEST_FLIGHT_SECONDS + std::abs(randomReal() - 0.5);
    makeItem(robot.game, *itemClassOf(taken), target)->throwFrom(robot.view->position(), seconds);
}

}  // namespace

void S_RobotDeadCommand::preloadClip(const S_AbstractRobot& robot) {
    removeClip(startDeathClip(robot));
}

void S_RobotDeadCommand::execute() {
    if (robot_->isDead() || robot_->isDisposed()) {
        return;
    }
    robot_->setState(RobotState::DEAD);
    if (!isShowDisplay_) {
        robot_->player->robotDead();
        conclude();
        return;
    }

    S_GameController& game = *robot_->game;
    const auto clip = startDeathClip(*robot_);
    clip->setPosition(robot_->view->position() + CLIP_OFFSET);
    game.view->floorContainer()->addChild(clip);
    playOnce(clip, {this, &S_RobotDeadCommand::conclude});
    game.gameEngine->addDeadHandler({robot_->player, &S_AbstractPlayer::robotDead});
}

void S_RobotDeadCommand::conclude() {
    if (robot_->isDisposed()) {
        return;
    }
    const std::string& mode = robot_->game->gameMode;
    if (mode != GameMode::ARCADE_MODE && (mode != GameMode::BLOCK_HIT_MODE || !isShowDisplay_)) {
        spitProp();
    }
    robot_->game->deleRobot(robot_);
}

void S_RobotDeadCommand::spitProp() {
    std::vector<Cell> free = S_AbstractMoveObject::getAllEmptyPositions(robot_->map());

    std::vector<IPickUp*>& powerUps = robot_->model->propArr;
    const std::size_t count = std::min(MOST_THROWN, powerUps.size());
    if (free.size() > count) {
        for (std::size_t i = count; i-- > 0;) {
            throwBack(*robot_, *powerUps[i], takeAtRandom(free));
            powerUps.erase(powerUps.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    std::vector<IPickUp*>& weapons = robot_->model->weaponPropArr;
    if (free.size() > MOST_THROWN) {
        for (std::size_t i = 0; i < MOST_THROWN && !weapons.empty(); ++i) {
            const IPickUp* weapon = takeAtRandom(weapons);
            throwBack(*robot_, *weapon, takeAtRandom(free));
        }
    }
}

}  // namespace fuselo
