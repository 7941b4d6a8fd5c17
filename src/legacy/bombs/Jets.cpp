/*
 * Works out, frame by frame, where a gun's jet reaches and what it does there. Position, tip and
 * reach are derived from the shooter and the gun's clips on each request, so the jet follows both
 * as they move or turn. `shootFire` finds the tip, shortens the picture at a fixed box and hands
 * the tip to `strike`, where flame and water differ.
 */
#include "legacy/bombs/Jets.h"

#include <algorithm>

#include "foundation/robot/RobotModel.h"
#include "foundation/utils/Tool.h"
#include "legacy/commands/robot/DeathCommands.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/RobotController.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/gameengine/SheepRobot.h"
#include "legacy/items/weapons/Guns.h"
#include "legacy/maps/Box.h"
#include "legacy/maps/Map.h"
#include "legacy/maps/platform/AbstractPlatForm.h"
#include "platform/display/Clip.h"

namespace fuselo::legacy {

namespace {

constexpr double CELL = GameConfig::GRID_SIZE;

}  // namespace

Jet::Jet(Game* game, JetGun* gun, int lengthCells)
    : AbstractBomb(game, gun->robot),
      robot_(gun->robot),
      play_(gun->weaponPlay),
      jet_(gun->fireMc),
      fullLength_(lengthCells * CELL) {
    isExist = true;
}

Direction Jet::facing() const {
    const Direction direction = robot_->model->robotDirect;
    // A direction without a step would leave the jet no axis; DOWN stands in, so the sums below
    // can count on a unit step.
    return getStep(direction) == Cell{} ? Direction::DOWN : direction;
}

Point Jet::origin() const {
    return robot_->view->position() + play_->position();
}

Cell Jet::tipCell() const {
    const Cell step = getStep(facing());
    const double drawn =
        step.x != 0 ? jet_->width() * play_->scaleX() : jet_->height() * play_->scaleY();
    const double reach = reachOf(drawn / CELL);
    const Cell from = robot_->view->cell();
    // The cast drops the fraction. A jet drawn 1.5 cells long, facing right from column 4, gives
    // 5.5 and so column 5.
    return {static_cast<int>(from.x + step.x * reach), static_cast<int>(from.y + step.y * reach)};
}

void Jet::shootFire() {
    if (!isExist || robot_->model->state == RobotState::DEAD) {
        return;
    }
    const Cell tip = tipCell();
    if (Map::isOutOfScene(tip)) {
        return;
    }
    if (const Box* box = map->getBox(tip); box && !box->isExist) {
        // `tip` was found before this, so the shorter picture changes the reach only from the next
        // frame on.
        shortenAt(*box);
    }
    strike(tip);
}

void Jet::shortenAt(const AbstractObject& box) {
    const Cell step = getStep(facing());
    // The box's position is its top left corner, which faces a jet going right or down. For one
    // going left or up, the opposite corner is the near one.
    const Point nearCorner = box.position() + (step.x + step.y < 0 ? Point{CELL, CELL} : Point{});
    const Point gap = nearCorner - origin();
    // The gap is measured along the jet only. From a muzzle at 100 to a box at 160, a full length
    // of 150 gives 60 / 150 = 0.4; a box edge behind the muzzle gives 0.
    const double scale = std::max(0.0, gap.x * step.x + gap.y * step.y) / fullLength_;
    if (step.x != 0) {
        play_->setScaleX(scale);
    } else {
        play_->setScaleY(scale);
    }
}

void Jet::dispose() {
    isExist = false;
    // A jet is kept until the level ends, and the clips inside its picture would play on unseen.
    Tool::clearMC(play_, true);
    AbstractBomb::dispose();
}

void FlamerFire::strike(Cell tip) {
    hitItem(tip);
    hitRobotUnderPoint(tip, false);
}

Rect WaterBomb::area() const {
    const Cell step = getStep(facing());
    // Across the jet the water is centred on the muzzle; along it, it starts or ends there. With
    // the muzzle at 100 and a size of 30, sign 0 starts at 85, -1 at 70 and 1 at 100.
    const auto start = [](double muzzle, int sign, double size) {
        return muzzle - (sign == 0 ? std::floor(size / 2) : sign < 0 ? size : 0);
    };
    const double width = play_->width();
    const double height = play_->height();
    return {start(xPos(), step.x, width), start(yPos(), step.y, height), width, height};
}

void WaterBomb::strike(Cell tip) {
    const Rect water = area();
    const auto isCaught = [&water](const AbstractRobot* robot) {
        return robot->model->state == RobotState::NORMAL && water.intersects(robot->view->rect());
    };
    // Copied, like the sheep below, because `push` may run a fall command during the loop.
    for (AbstractRobot* robot : std::vector(game->robots)) {
        if (robot != robot_ && isCaught(robot)) {
            // Set before `push`, which may make the robot fall at once.
            robot->fallDirection = getOpposite(facing());
            push(robot);
        }
    }
    for (SheepRobot* sheep : std::vector(map->sheepsArr)) {
        if (isCaught(sheep)) {
            push(sheep);
        }
    }
    // Robots are caught anywhere along the water, items only at its tip.
    hitItem(tip);
}

void WaterBomb::push(AbstractRobot* robot) {
    const Cell step = getStep(facing());
    const double speed = (step.x + step.y) * GameConfig::WATER_SPEED;
    robot->controller->hitMove.move(facing(), speed, isA<BlackHole>);
    // The cell is read after the move, so a robot pushed into a hole falls in the same frame and
    // scores for the shooter.
    if (isA<BlackHole>(map->getPlatForm(robot->view->cell()))) {
        robot_->bombRobotScore();
        game->make<RobotFallCommand>(robot)->execute();
    }
}

}  // namespace fuselo::legacy
