/*
 * Gives robots the effects of the simple tools. Each one first runs the base step for item points
 * and sound. The bomb, power and speed tools then check a cap and enter themselves in propArr only
 * below it. The shoes install a collision handler instead, and the coin counts towards the mode's
 * score.
 */
#include "engine/items/tools/PowerUps.h"

#include "engine/bombs/S_Bomb.h"
#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/S_AbstractPlayer.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotController.h"
#include "engine/match/S_GameController.h"
#include "engine/match/gameMode/S_BlockHitMode.h"
#include "foundation/data/GameMode.h"
#include "foundation/utils/XmlManager.h"

namespace fuselo {

namespace {

constexpr double SPEED_STEP = 0.1;
constexpr int KICK_SPEED = 7;

}  // namespace

void S_NumProp::changeStage(S_AbstractRobot* robot) {
    S_AbstractItem::changeStage(robot);
    if (robot->allowBomb() < GameConfig::MAX_BOMB_ALLOW) {
        // In soccer the count grows by 0, but the item is still entered in propArr.
        robot->addAllowBomb(game->gameMode == GameMode::SOCCER_MODE ? 0 : 1);
        robot->model->propArr.push_back(this);
    }
}

void S_PowProp::changeStage(S_AbstractRobot* robot) {
    S_AbstractItem::changeStage(robot);
    if (robot->bombPow() < GameConfig::MAX_BOMB_POWER) {
        robot->addBombPow(1);
        robot->model->propArr.push_back(this);
    }
}

void S_SpeedProp::changeStage(S_AbstractRobot* robot) {
    S_AbstractItem::changeStage(robot);
    // The check reads robotVelocity, not the velocity that a ride sets.
    if (robot->model->robotVelocity < XmlManager::xml().child("robotSpeed").number("max")) {
        robot->addSpeed(SPEED_STEP);
        robot->model->propArr.push_back(this);
    }
}

void S_LifeProp::changeStage(S_AbstractRobot* robot) {
    S_AbstractItem::changeStage(robot);
    robot->addLife();
}

void S_BombShoesProp::changeStage(S_AbstractRobot* robot) {
    S_AbstractItem::changeStage(robot);
    // Rides use the same collision handler, so shoes taken while riding would replace the ride's
    // runInto.
    if (!robot->model->isRiding()) {
        robot_ = robot;
        robot->controller->hitMove.setHitHandleArr({this, &S_BombShoesProp::kick});
    }
}

void S_BombShoesProp::kick(Cell cell) {
    const Direction facing = robot_->model->robotDirect;
    for (S_Bomb* bomb : S_Bomb::allOn(*map, cell)) {
        // The first bomb that cannot be kicked ends the loop, but those before it are already
        // moving. Of two bombs where only the second is stuck, the first slides away.
        if (!bomb->checkKickable(facing)) {
            return;
        }
        bomb->kick(facing, KICK_SPEED);
    }
}

void S_TreasureProp::changeStage(S_AbstractRobot* robot) {
    S_AbstractItem::changeStage(robot);
    playSound("sound_coin");
    S_AbstractPlayer& player = *robot->player;
    player.setModePoint(player.modePoint() + 1);
    player.setScoreData(player.modePoint());
    // The cast gives null in other modes, where the coin only counts. The win is judged after the
    // point is added, so the last coin is included.
    if (auto* coinHunt = dynamic_cast<S_BlockHitMode*>(game->modeController)) {
        coinHunt->judgeWin();
    }
}

}  // namespace fuselo
