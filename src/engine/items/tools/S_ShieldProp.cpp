/*
 * Puts a shield picture in the free hand of all four facings and records the shield on the robot's
 * model. Its single use disposes of it.
 */
#include "engine/items/tools/S_ShieldProp.h"

#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "platform/core/Strings.h"

namespace fuselo {

namespace {

constexpr int PICTURE_SCALE = 2;

}  // namespace

void S_ShieldProp::changeStage(S_AbstractRobot* taker) {
    if (auto* worn = static_cast<S_ShieldProp*>(taker->model->shieldObj)) {
        // The old shield's dispose sets shieldObj to null, so it must run before the new one is
        // recorded.
        worn->dispose();
    }
    robot = taker;
    robot->model->shieldObj = this;
    for (const Direction facing : FOUR_DIRECTIONS) {
        // The figure facing up uses the picture for down.
        const Direction seenAs = facing == Direction::UP ? Direction::DOWN : facing;
        hands_.show(shieldHand(*robot->view, facing),
                    makeImage(concat("nombril", nameOf(seenAs)), PICTURE_SCALE));
    }
}

void S_ShieldProp::dispose() {
    if (robot) {
        robot->model->shieldObj = nullptr;
    }
    S_AbstractWeapon::dispose();
}

}  // namespace fuselo
