/*
 * Implements the mine, the grenade and the launcher. The grenade keeps a second command besides
 * that of the press: an aim command that starts when a robot takes the weapon and must be stopped
 * before the weapon lets go of it.
 */
#include "legacy/items/weapons/ThrownWeapons.h"

#include <utility>

#include "foundation/robot/CommandChain.h"
#include "foundation/robot/RobotModel.h"
#include "legacy/commands/weapon/ThrowPlayCommands.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/maps/Map.h"
#include "platform/art/Library.h"

namespace fuselo::legacy {

namespace {

constexpr int THROW_CELLS = 2;

}  // namespace

void LandmineProp::initWeapon() {
    setValues({.name = "mine", .sound = "useSinker", .counterIcon = 6, .range = 1, .uses = 1});
}

Ref<Clip> LandmineProp::createWeaponPlay() {
    // An empty clip, so that startPlay has something to place although the mine shows no play art.
    return create<Clip>();
}

void LandmineProp::bombDown() {
    if (acceptsPress()) {
        press(game->make<LandminePlayCommand>(this));
    }
}

void GrenadeProp::initWeapon() {
    setValues({.name = "Grenade", .sound = "useGrenade", .counterIcon = 11, .range = 1});
    shotDistance = THROW_CELLS;
    aimMc = theLibrary().tryCreateSymbol("aimMC");
    if (!aimMc) {
        aimMc = create<Clip>();
    }
}

void GrenadeProp::initPlayPos() {
    playPos_ = {.left = {10, -15}, .right = {-10, -15}, .up = {15, -15}, .down = {15, 0}};
}

void GrenadeProp::changeStage(AbstractRobot* taker) {
    AbstractWeapon::changeStage(taker);
    beginAim();
}

void GrenadeProp::beginAim() {
    // Ends an earlier aim command first, so repeated calls leave just one running.
    stopAim();
    aimCommand_ = game->make<GrenadeAimCommand>(this);
    robot->inEngineArr->addCommand(aimCommand_);
}

void GrenadeProp::stopAim() {
    if (AbstractCommand* command = std::exchange(aimCommand_, nullptr)) {
        command->dispose();
    }
}

Cell GrenadeProp::targetCell() const {
    // From cell (3, 4) facing right this gives (5, 4); the cell in between is not examined.
    return robot->view->cell() + getStep(robot->model->robotDirect) * THROW_CELLS;
}

void GrenadeProp::bombDown() {
    // acceptsPress has to be tested first, since it makes sure there is a robot before the model
    // and the target cell are read.
    if (!acceptsPress() || robot->model->state != RobotState::NORMAL ||
        !map->isEmpty(targetCell())) {
        return;
    }
    press(game->make<GrenadePlayCommand>(this));

    // A throw towards the player must pass over the rows in between.
    if (robot->model->robotDirect == Direction::DOWN) {
        const Ref<Container> layer = game->getLayer(targetCell().y, RowLayer::ComputerRobots);
        // The position is converted while the clip is still in the holder's container; after
        // addChild its local coordinates would refer to the new layer and the clip would jump.
        weaponPlay->setPosition(layer->globalToLocal(weaponPlay->localToGlobal({})));
        layer->addChild(weaponPlay);
    }
}

void GrenadeProp::dispose() {
    stopAim();
    AbstractWeapon::dispose();
}

void LauncherProp::initWeapon() {
    setValues({.name = "launcher", .sound = "useLauncher", .counterIcon = 17, .speed = 10});
}

void LauncherProp::initPlayPos() {
    playPos_ = {.left = {-5, -5}, .right = {-5, -5}, .up = {20, 3}, .down = {0, 3}};
}

void LauncherProp::bombDown() {
    if (acceptsPress()) {
        // Hidden only once the press is accepted, as a refused press starts no command that could
        // show the hand again.
        showHandClip(false);
        press(game->make<LauncherPlayCommand>(this));
    }
}

void LauncherProp::showHandClip(bool visible) {
    if (const Ref<Clip>& hand = robot->view->weaponMc) {
        hand->setVisible(visible);
    }
}

}  // namespace fuselo::legacy
