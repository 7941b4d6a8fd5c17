/*
 * Implements the hammer and the two gloves, whose presses each start their own play command. A
 * glove first probes the cells ahead and picks a play clip of matching length, so the drawn punch
 * ends at the obstacle.
 */
#include "legacy/items/weapons/MeleeWeapons.h"

#include <array>

#include "foundation/devkit/Attach.h"
#include "foundation/robot/RobotModel.h"
#include "legacy/bombs/Bomb.h"
#include "legacy/commands/weapon/MeleePlayCommands.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/maps/Box.h"
#include "legacy/maps/Map.h"
#include "legacy/maps/platform/WaterSlide.h"
#include "platform/core/Strings.h"

namespace fuselo::legacy {

void HammerProp::initWeapon() {
    setValues({.name = "sinker", .sound = "useSinker", .counterIcon = 12, .range = 1});
}

void HammerProp::initPlayPos() {
    playPos_ = {.left = {10, -15}, .right = {-10, -15}, .up = {15, -15}, .down = {0, 0}};
}

void HammerProp::bombDown() {
    if (acceptsPress()) {
        press(game->make<HammerPlayCommand>(this));
    }
}

void Glove::initWeapon() {
    setValues({.name = "boxing", .sound = "useBoxing", .counterIcon = 14, .range = REACH_CELLS});
}

void Glove::initPlayPos() {
    playPos_ = {.left = {15.4, 16.7}, .right = {15, 17}, .up = {24.4, 14.8}, .down = {7, 15}};
}

Ref<Clip> Glove::createWeaponPlay() {
    // Indexed by the number of free cells: an obstacle right ahead gives 0 and "_Play_3", one on
    // the second cell gives 1 and "_Play_2", and a clear way gives 2 and "_Play".
    constexpr std::array<std::string_view, REACH_CELLS + 1> BY_REACH{"_Play_3", "_Play_2", "_Play"};
    return Attach::getReel(
        concat(weaponName_, nameOf(robot->model->robotDirect), BY_REACH[checkAttackDistance()]));
}

int Glove::checkAttackDistance() const {
    for (int free = 0; free < REACH_CELLS; ++free) {
        const Cell ahead = robot->view->cell() + getStep(robot->model->robotDirect) * (free + 1);
        const AbstractObject* item = map->getItem(ahead);
        // A box stops the punch only while it exists. Items other than boxes and bombs do not
        // shorten it.
        if (map->getGrid(ahead).fixedBox == 1 || (isA<Box>(item) && item->isExist) ||
            isA<Bomb>(item) || isA<SlideSwitch>(map->getPlatForm(ahead))) {
            return free;
        }
    }
    return REACH_CELLS;
}

void BoxingProp::bombDown() {
    if (acceptsPress()) {
        press(game->make<BoxingPlayCommand>(this));
    }
}

void PushBoxingProp::initWeapon() {
    Glove::initWeapon();
    // Must follow the base call, which sets the total to 2. Counting from -99999 towards 0 keeps
    // isSpent false for the first 99998 counted uses.
    totalUseNum = 0;
    currentUseNum = -99999;
}

void PushBoxingProp::bombDown() {
    if (acceptsPress()) {
        press(game->make<PushBoxingPlayCommand>(this));
    }
}

}  // namespace fuselo::legacy
