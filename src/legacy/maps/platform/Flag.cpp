/*
 * Runs a contest for one cell. Each frame first marks the robots standing there, then moves each
 * robot's timer up or down and redraws its bar. A full timer scores, stops the frame handler and
 * starts a delay, after which the level is judged and a new flag replaces this one. Timers are
 * kept by robot id, and a small pool of slots decides where the bars go.
 */
#include "legacy/maps/platform/Flag.h"

#include "foundation/GameModel.h"
#include "foundation/RootConstants.h"
#include "foundation/devkit/Attach.h"
#include "foundation/utils/XmlManager.h"
#include "legacy/gameengine/AbstractMoveObject.h"
#include "legacy/gameengine/AbstractPlayer.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/gameMode/IGameMode.h"
#include "legacy/maps/Map.h"
#include "platform/core/Strings.h"

namespace fuselo::legacy {

namespace {

constexpr int FLAG_FRAME = 160;
constexpr Point FIRST_BAR{10, 20};
constexpr double BAR_SPACING = 20;
constexpr double BAR_SCALE = 2;
constexpr double MOVE_DELAY_SECONDS = 3;
constexpr int MARGIN_CELLS = 2;

}  // namespace

void Flag::init() {
    isExist = true;
    const double holdSeconds = XmlManager::xml().child("flag").number(GameModel::difficulty);
    // Turns seconds into whole frames, as the timers count frames. It must be set before the
    // engine starts, because runEngine divides by it.
    maxTime_ = static_cast<int>(holdSeconds * RootConstants::GAME_FRAMERATE);
    AbstractPlatForm::init();
    startEngine();
}

void Flag::setMc() {
    showCatalogueFrame(FLAG_FRAME);
}

void Flag::runEngine() {
    for (AbstractRobot* robot : map->getRobot(cell_)) {
        hold(robot);
    }
    for (auto entry = holds_.begin(); entry != holds_.end();) {
        HoldStatus& status = entry->second;
        // The mark from hold() lasts one frame: it is used here and cleared below, so a robot must
        // be found on the cell again to keep gaining.
        status.totalTime += status.isHold ? 1 : -1;
        if (status.isHold && status.totalTime >= maxTime_) {
            capture(status.robot);
            // The bars are gone by now, so the loop must not go on. The map is ordered by id, so
            // if two robots fill up in the same frame, the lower id scores.
            return;
        }
        // A timer of 2 that is left alone goes 1, 0, -1, and its bar goes on the third frame. The
        // freed slot is put in front, so it is the next one given out.
        if (status.totalTime < 0) {
            slots_.insert(slots_.begin(), status.progressIndex);
            status.progress->removeFromParent();
            entry = holds_.erase(entry);
        } else {
            // Multiplying first keeps the integer division useful: 75 of 150 frames gives 50,
            // where 75 / 150 would give 0.
            status.progress->gotoAndStop(100 * status.totalTime / maxTime_);
            status.isHold = false;
            ++entry;
        }
    }
}

void Flag::hold(AbstractRobot* robot) {
    const int id = robot->robotID();
    // A robot without a player could not be given the point. With the slots used up, a newcomer is
    // ignored until another bar has drained.
    if (!robot->player || (slots_.empty() && !holds_.contains(id))) {
        return;
    }
    HoldStatus& status = holds_[id];
    if (!status.progress) {
        status.robot = robot;
        status.progressIndex = slots_.front();
        slots_.erase(slots_.begin());
        status.progress = Attach::getReel(concat("r", std::to_string(id), "_progress"));
        // Higher slots sit higher up: slot 0 is at y 20, slot 1 at 0, slot 2 at -20 and slot 3 at
        // -40.
        status.progress->setPosition(FIRST_BAR.x, FIRST_BAR.y - BAR_SPACING * status.progressIndex);
        status.progress->setScale(BAR_SCALE);
        mc->addChild(status.progress);
    }
    status.isHold = true;
}

void Flag::capture(AbstractRobot* robot) {
    robot->player->setScoreData(robot->player->scoreData() + 1);
    stopEngine();
    mc->childAs<Clip>(0)->gotoAndPlay("got it");
    isExist = false;
    scheduleMove();
    for (const auto& [id, status] : holds_) {
        status.progress->removeFromParent();
    }
}

void Flag::scheduleMove() {
    timedCall_ = Tween::delayedCall(MOVE_DELAY_SECONDS, {this, &Flag::moveOn}).start();
}

void Flag::moveOn() {
    const std::optional<Cell> next = AbstractMoveObject::containerMove(
        *map, MARGIN_CELLS, MARGIN_CELLS, MARGIN_CELLS, MARGIN_CELLS);
    game->modeController->judge();
    if (!mc) {
        // The judgement took the level down.
        return;
    }
    if (!next) {
        scheduleMove();
        return;
    }
    // Gives up the slot before the new flag is made. Disposal comes last, since the lines before
    // it still use this flag's members.
    map->removePlatForm(this, cell_);
    game->make<Flag>(game, *next);
    dispose();
}

void Flag::dispose() {
    holds_.clear();
    // Keeps a pending moveOn from running on a disposed flag.
    timedCall_.kill();
    AbstractPlatForm::dispose();
}

}  // namespace fuselo::legacy
