/*
 * Carries one hammer blow through its swing and the wave that follows. The constructor starts the
 * swing and queues the command; the landing event calls `land`, which fixes the wave's origin and
 * marks the lane. From then on `execute` counts steps and lays wave points along the facing, until
 * one falls outside the ring and finishes the attack. `clearPlay` unmarks the cells that
 * `setNodeDangerous` noted.
 */
#include "engine/commands/weapon/S_TerminalHammerCommand.h"

#include "engine/commands/S_HVDirection.h"
#include "engine/commands/weapon/SeismcWaveCommand.h"
#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/maps/S_Map.h"
#include "engine/match/S_GameController.h"
#include "foundation/robot/CommandChain.h"

namespace fuselo {

namespace {

constexpr double WAVE_SPEED = 8;
constexpr int FRAMES_PER_POINT = 3;
constexpr int SHAKE_FRAMES = 6;
constexpr double SHAKE_PIXELS = 15;

/// How far into "sound_TerminalHammer" its slam is heard.
constexpr double SLAM_SECONDS = 0.35;

}  // namespace

S_TerminalHammerCommand::S_TerminalHammerCommand(S_AbstractWeapon* hammer) : SwingCommand(hammer) {
    swingHammer("sound_TerminalHammer", SLAM_SECONDS);
    // `swingHammer` may have called the blow off already, and a disposed command must not be
    // queued.
    if (!isDisposed()) {
        robot_->inEnginerArr->addCommand(this);
    }
}

void S_TerminalHammerCommand::land() {
    start_ = cornerOf(robot_->view->cell());
    setNodeDangerous(robot_->view->cell());
    isStart_ = true;
}

void S_TerminalHammerCommand::setNodeDangerous(Cell from) {
    const Cell step = getStep(facing_);
    for (Cell cell = from; !S_Map::isOutOfScene(cell); cell = cell + step) {
        // Towards lower indices the walk ends before index 0: from x = 3 with a step of -1 it
        // marks 3, 2 and 1.
        if ((step.x < 0 && cell.x == 0) || (step.y < 0 && cell.y == 0)) {
            break;
        }
        map_.setFire(cell, true);
        nodeReverse_.push_back(cell);
    }
}

void S_TerminalHammerCommand::execute() {
    if (!isStart_) {
        return;
    }
    const int step = step_++;
    if (step == 0) {
        showEffect(game_, "terminalHammer_explode", start_ + Point{HALF_CELL, 0}, 1);
    }
    if (step % FRAMES_PER_POINT == 0) {
        // Points come on steps 0, 3, 6 and so on, thus 0, 24 and 48 points along the lane for a
        // unit step.
        makeWavePoint(start_ + toPoint(getStep(facing_)) * (step * WAVE_SPEED));
    }
}

void S_TerminalHammerCommand::makeWavePoint(Point point) {
    game_.view->screenShock(SHAKE_FRAMES, S_HVDirection::VERTICAL, SHAKE_PIXELS);
    const bool goesOn = isInsideRing(cellAt(point));
    // `insert` reports true only for a cell not yet in the set, so later points on it show a flame
    // without hitting again.
    const bool hits = goesOn && checkedPosition_.insert(cellAt(point)).second;
    game_.make<SeismcWaveCommand>(robot_, facing_, point, hits)->execute();
    if (!goesOn) {
        finish();
    }
}

void S_TerminalHammerCommand::clearPlay() {
    // The list is empty if the attack was cut off before landing.
    for (const Cell cell : nodeReverse_) {
        map_.setFire(cell, false);
    }
    SwingCommand::clearPlay();
}

}  // namespace fuselo
