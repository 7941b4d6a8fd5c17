/*
 * Drives one crab through a single engine handler, which runs a changing list of steps: the hit
 * test, and the count of the present rest, walk or bite. Rests and walks hand over to each other,
 * while a bite takes the hit test out until its own count has run. The crab's entry in the map's
 * grid and the danger marks around it follow the cell that the view reports.
 */
#include "engine/maps/platform/S_CrabController.h"

#include <algorithm>

#include "engine/bombs/CellDamage.h"
#include "engine/commands/S_TryToKillCommand.h"
#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/maps/platform/S_CrabPlatform.h"
#include "engine/maps/platform/S_CrabView.h"
#include "engine/match/S_GameController.h"
#include "platform/core/Chance.h"

namespace fuselo {

namespace {

constexpr int SOUND_EVERY_FRAMES = 80;
constexpr double OWN_CELL_COST = 200;
constexpr double NEXT_CELL_COST = 100;

}  // namespace

S_CrabController::S_CrabController(S_CrabPlatform* platform, S_CrabView* view)
    : platform_(platform),
      view_(view),
      map_(platform->map),
      danger_(map_),
      step_(platform->laneStep()),
      registeredCell_(view->cell()),
      restFrames_(randomIndex(BREAK_TOTAL)) {
    platform_->game->gameEngine->addEngineHandler({this, &S_CrabController::engine});
    steps_.add({this, &S_CrabController::checkHit});
    startRest();
}

void S_CrabController::startRest() {
    updateDangerousPositions(view_->cell());
    timeCount_ = 0;
    view_->stop();
    steps_.remove({this, &S_CrabController::moveEngine});
    steps_.add({this, &S_CrabController::breakEngine});
}

void S_CrabController::startWalk() {
    view_->move();
    steps_.remove({this, &S_CrabController::breakEngine});
    steps_.add({this, &S_CrabController::moveEngine});
}

// timeCount_ is left alone: a walk that a bite interrupts at 120 counts on from 121 once
// startWalk() puts moveEngine back.
void S_CrabController::startBite() {
    view_->stop();
    captureCount_ = 0;
    steps_.remove({this, &S_CrabController::moveEngine});
    steps_.remove({this, &S_CrabController::checkHit});
    steps_.add({this, &S_CrabController::captureEngine});
}

void S_CrabController::breakEngine() {
    // With restFrames_ at 0 or 1 the rest ends on its first frame. The walk shares timeCount_, so
    // it has to be zero again before moveEngine first counts.
    if (++timeCount_ >= restFrames_) {
        restFrames_ = randomIndex(BREAK_TOTAL);
        updateDangerousPositions(registeredCell_);
        timeCount_ = 0;
        startWalk();
    }
}

void S_CrabController::captureEngine() {
    if (++captureCount_ >= CAPTURE_TOTAL) {
        steps_.add({this, &S_CrabController::checkHit});
        steps_.remove({this, &S_CrabController::captureEngine});
        startWalk();
    }
}

void S_CrabController::moveEngine() {
    if (++timeCount_ >= MOVE_TOTAL) {
        startRest();
        return;
    }
    if (timeCount_ % SOUND_EVERY_FRAMES == 0) {
        playSound("sound_crab");
    }
    const Cell cell = view_->cell();
    if (cell != registeredCell_) {
        enterCell(cell);
    }
    // Tested before the move, so that the reversed step already applies on this frame.
    if (mustTurn(cell)) {
        step_ = step_ * -1;
        updateDangerousPositions(cell);
    }
    view_->setPosition(view_->position() + toPoint(step_));
}

void S_CrabController::enterCell(Cell cell) {
    // registeredCell_ must still name the old cell here, or the old grid entry would go on
    // pointing at this platform.
    map_->getGrid(registeredCell_).platform = nullptr;
    map_->getGrid(cell).platform = platform_;
    registeredCell_ = cell;
    updateDangerousPositions(cell);
}

bool S_CrabController::mustTurn(Cell cell) const {
    // Going left or down, it notices an obstacle only once it has entered that cell.
    const Cell ahead = cell + Cell{std::max(step_.x, 0), std::min(step_.y, 0)};
    // In cell (5, 3), a step of (1, 0) looks at (6, 3), and a step of (-1, 0) at (5, 3) itself.
    // Bombs count only in the crab's own cell, whichever way it goes.
    return S_Map::isOutOfScene(ahead) || map_->getBox(ahead) || map_->isRebound(ahead) ||
           !map_->getBomb(cell).empty();
}

void S_CrabController::checkHit() {
    const Cell cell = view_->cell();
    for (S_AbstractRobot* robot : map_->getRobot(cell)) {
        if (robot->model->state == RobotState::NORMAL) {
            playSound("sound_crabBite");
            startBite();
            strikeRobot(robot);
        }
    }
    setOffBombs(*map_, cell);
}

void S_CrabController::updateDangerousPositions(Cell cell) {
    danger_.clear();
    // On a row, a crab in (5, 3) marks (4, 3) and (6, 3) with 100 and (5, 3) with 200, whichever
    // way it walks.
    for (const Cell near : {cell - step_, cell, cell + step_}) {
        if (!map_->getBox(near)) {
            danger_.mark(near, near == cell ? OWN_CELL_COST : NEXT_CELL_COST);
        }
    }
}

void S_CrabController::dispose() {
    platform_->game->gameEngine->removeEngine({this, &S_CrabController::engine});
    steps_.clear();
}

}  // namespace fuselo
