#include "engine/bombs/S_FlamerFire.h"

#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/maps/S_Box.h"
#include "engine/maps/S_Map.h"
#include "engine/match/S_GameController.h"
#include "platform/display/Container.h"

namespace fuselo {

namespace {

constexpr int FIRE_RANGE = 3;

/// A flame cut below the first share of its length is shown as a stub of the second.
constexpr double SHORTEST_CUT = 0.2;
constexpr double STUB = 0.1;

}  // namespace

S_FlamerFire::S_FlamerFire(S_AbstractRobot* robot, Ref<ReelProxy> flame)
    : S_AbstractBomb(robot->game, robot),
      robot_(robot),
      flame_(std::move(flame)),
      step_(getStep(robot->model->robotDirect)),
      origin_(pointIn(*game->view->viewContainer(), *flame_)) {}

// The scale counts twice, which keeps the head of a cut flame short of the box.
int S_FlamerFire::xN() const {
    const double length = flame_->localBounds().width * flame_->scaleX() * flame_->scaleX();
    return static_cast<int>(robot_->view->xN() + step_.x * length / GameConfig::GRID_SIZE);
}

int S_FlamerFire::yN() const {
    const double length = flame_->localBounds().height * flame_->scaleY() * flame_->scaleY();
    return static_cast<int>(robot_->view->yN() + step_.y * length / GameConfig::GRID_SIZE);
}

void S_FlamerFire::shootFire() {
    if (robot_->isDead()) {
        return;
    }
    const Cell own = robot_->view->cell();
    const Cell way = cell() - own;
    const int head = std::abs(way.x + way.y);

    // In a stalled frame the clip may grow by several cells.
    for (int distance = std::min(lastHead_ + 1, head); distance <= head; ++distance) {
        lastHead_ = distance;
        if (!burn(own + step_ * distance)) {
            break;
        }
    }
    hitRobotUnderPoint(own, false);
}

bool S_FlamerFire::burn(Cell cell) {
    const S_Box* box = map->getBox(cell);
    const bool isWall = box && !box->isExist;
    if (isWall) {
        cutAt(cell);
    }
    hitItem(cell);
    hitRobotUnderPoint(cell, false);
    return !isWall;
}

void S_FlamerFire::cutAt(Cell box) {
    const bool backwards = step_.x + step_.y < 0;
    const Point way = cornerOf(backwards ? box - step_ : box) - origin_;
    const double share =
        std::abs(step_.x != 0 ? way.x : way.y) / (FIRE_RANGE * GameConfig::GRID_SIZE);
    const double scale = share < SHORTEST_CUT ? STUB : std::min(share, 1.0);
    if (step_.x != 0) {
        flame_->setScaleX(scale);
    } else {
        flame_->setScaleY(scale);
    }
}

}  // namespace fuselo
