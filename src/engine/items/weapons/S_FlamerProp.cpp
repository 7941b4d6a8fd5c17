/*
 * Hangs a tank and a nozzle on the body of each of the robot's four figures, and starts a flame
 * from the current facing's nozzle when the bomb key is pressed. The pieces are kept by facing,
 * both for firing and for taking them off again.
 */
#include "engine/items/weapons/S_FlamerProp.h"

#include "engine/commands/weapon/S_FlamerPlayCommand.h"
#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/S_FuseloArmatureFactory.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/match/S_GameController.h"

namespace fuselo {

void S_FlamerProp::initWeapon() {
    weaponRange = 3;
    totalUseNum = 2;
}

void S_FlamerProp::fitWeapon() {
    for (const Direction facing : FOUR_DIRECTIONS) {
        const std::string tail = S_FuseloArmatureFactory::getPathTail(facing);
        const Gear gear{makeImage("flamer_bag" + tail), makeImage("flamer_gun" + tail)};
        flamerLib_[facing] = gear;

        Container& body = *robot->view->figure(facing)->childArmature("body")->display();
        const Point anchor = body.getChildAt(0)->position();
        gear.tank->setPosition(anchor);
        gear.nozzle->setPosition(anchor);
        const bool nozzleInFront = facing == Direction::DOWN || facing == Direction::RIGHT;
        // The index sets what is drawn on top. Facing down, the tank goes beneath the body parts
        // and the nozzle above; facing right, both go above, nozzle last; otherwise only the tank
        // does.
        body.addChildAt(gear.tank, facing == Direction::DOWN ? 0 : body.numChildren());
        body.addChildAt(gear.nozzle, nozzleInFront ? body.numChildren() : 0);
    }
}

void S_FlamerProp::clearWeapon() {
    for (const auto& [facing, gear] : std::exchange(flamerLib_, {})) {
        gear.tank->removeFromParent();
        gear.nozzle->removeFromParent();
    }
    S_AbstractWeapon::clearWeapon();
}

void S_FlamerProp::bombDown() {
    if (canAttack()) {
        playSound("useThrower");
        shootBegin();
        game->make<S_FlamerPlayCommand>(this, *flamerLib_.at(robot->model->robotDirect).nozzle);
    }
}

}  // namespace fuselo
