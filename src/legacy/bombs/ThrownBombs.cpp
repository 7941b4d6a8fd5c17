/*
 * Holds three bombs that differ in what sets them off. The landmine and the rocket join their
 * owner's list and install a hitReset() that strikes robots and then calls goOff(). The grenade
 * starts on a given target cell and adds its own sound.
 */
#include "legacy/bombs/ThrownBombs.h"

#include <algorithm>

#include "foundation/robot/RobotModel.h"
#include "legacy/bombs/Hits.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/maps/Map.h"
#include "platform/display/Clip.h"
#include "widgets/SoundManger.h"

namespace fuselo::legacy {

LandmineBomb::LandmineBomb(Game* game, AbstractRobot* layer)
    : Bomb(game, layer, layer->view->cell()) {}

void LandmineBomb::init() {
    Bomb::init();
    joinOwnersList();
}

void LandmineBomb::blastMode() {
    engineArr = {{this, &LandmineBomb::hitReset}};
}

void LandmineBomb::hitReset() {
    AbstractRobot* layer = adderRobot();
    const std::vector<AbstractRobot*> robots = map->getRobot(cell());
    // While unarmed, the mine strikes nobody, even if other robots share the cell with its layer.
    // The run that finds the layer gone just arms it, so the first strike comes one run later at
    // the earliest.
    if (!hasOutLandBomb_) {
        hasOutLandBomb_ = std::ranges::count(robots, layer) == 0;
        return;
    }
    for (AbstractRobot* robot : robots) {
        // A layer that walks back onto its own mine is struck too, but with no robot named as the
        // striker.
        strikeRobot(robot, robot == layer ? nullptr : layer);
    }
    if (!robots.empty()) {
        goOff();
    }
}

GrenadeBomb::GrenadeBomb(Game* game, AbstractRobot* thrower, Cell target)
    : Bomb(game, thrower, target) {}

void GrenadeBomb::addBombSound() {
    game->soundManager().createSound("bomb");
}

LauncherBomb::LauncherBomb(Game* game, AbstractRobot* firer)
    : Bomb(game, firer, firer->view->cell()) {}

void LauncherBomb::init() {
    Bomb::init();
    joinOwnersList();
}

void LauncherBomb::createMC() {
    constexpr std::array BY_FRAME{Direction::RIGHT, Direction::UP, Direction::LEFT,
                                  Direction::DOWN};
    Bomb::createMC();
    // The place in BY_FRAME plus one is the clip's frame, so UP at index 1 shows frame 2. The
    // array must keep the order of the clip's frames.
    const auto* facing = std::ranges::find(BY_FRAME, adderRobot()->model->robotDirect);
    mc->gotoAndStop(static_cast<int>(facing - BY_FRAME.begin()) + 1);
}

void LauncherBomb::blastMode() {
    engineArr = {{this, &Bomb::shootFunc}, {this, &LauncherBomb::hitReset}};
}

void LauncherBomb::hitReset() {
    AbstractRobot* firer = adderRobot();
    bool triggered = hitMove.hasHit;
    // The loop runs over a copy, so a strike that changes game->robots cannot upset it.
    for (AbstractRobot* robot : std::vector(game->robots)) {
        if (robot != firer && HitMove::cutTest(*this, *robot->view)) {
            triggered = true;
            strikeRobot(robot, firer);
        }
    }
    if (triggered) {
        goOff();
    }
}

}  // namespace fuselo::legacy
