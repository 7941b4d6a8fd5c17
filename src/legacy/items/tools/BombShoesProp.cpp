/*
 * Gives a robot shoes that show on its feet and, if it is on foot, a hit handler that kicks bombs
 * the way it faces.
 */
#include "legacy/items/tools/BombShoesProp.h"

#include "foundation/robot/RobotModel.h"
#include "legacy/bombs/Bomb.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/RobotController.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/maps/Map.h"

namespace fuselo::legacy {

namespace {

constexpr double KICK_SPEED = 12;
constexpr int SHOES_FRAME = 2;

}  // namespace

void BombShoesProp::changeStage(AbstractRobot* robot) {
    AbstractItem::changeStage(robot);
    robot_ = robot;
    // The frog and the elephant keep their own action in this one handler, and the shoes must not
    // replace it.
    if (!robot->model->isRiding()) {
        robot->controller->hitMove.hitHandleArr = {this, &BombShoesProp::kick};
    }
    robot->model->footMcNum = SHOES_FRAME;
    robot->view->setFootMc();
}

void BombShoesProp::kick(Cell blocked) {
    const Direction facing = robot_->model->robotDirect;
    // Loops over a copy, so that a kick may change the map's own list. The first bomb that cannot
    // be kicked ends the loop, and those before it have already gone.
    for (Bomb* bomb : std::vector(map->getBomb(blocked))) {
        if (!bomb->checkKickable(facing)) {
            return;
        }
        bomb->kick(facing, KICK_SPEED);
    }
}

}  // namespace fuselo::legacy
