/*
 * Finds the hand and arm bones for each facing, and swaps what the hands show. Before the first
 * change to a hand its contents are stored, and restore puts them back.
 */
#include "engine/items/weapons/HandFitting.h"

#include <algorithm>

#include "engine/gameEngine/robot/S_RobotView.h"
#include "platform/skeleton/Armature.h"

namespace fuselo {

namespace {

// The figure that faces right is the mirrored side figure, so its arms change places.
Armature& armOf(const S_RobotView& view, Direction facing, bool holdsWeapon) {
    // For the weapon, facing left gives true == true and so the right arm, while facing right
    // gives true == false and so the left. The shield gets the opposite arm each time.
    const bool right = holdsWeapon == (facing != Direction::RIGHT);
    return *view.figure(facing)->childArmature(right ? "rightArm" : "leftArm");
}

}  // namespace

Bone& weaponHand(const S_RobotView& view, Direction facing) {
    return *armOf(view, facing, true).getBone("hand");
}

Bone& shieldHand(const S_RobotView& view, Direction facing) {
    return *armOf(view, facing, false).getBone("hand");
}

Bone& weaponArm(const S_RobotView& view, Direction facing) {
    return *armOf(view, facing, true).getBone("limb");
}

void HandFitting::remember(Bone& hand) {
    // Only the first contents are kept. A hand fitted twice thus returns to its state before both,
    // not to the first fitting. The bone is held by plain pointer and must live until restore.
    if (std::ranges::count(originLib_, &hand, &Origin::hand) == 0) {
        originLib_.push_back({&hand, hand.display(), hand.childArmature()});
    }
}

void HandFitting::show(Bone& hand, const Ref<Armature>& armature) {
    remember(hand);
    hand.setChildArmature(armature);
}

void HandFitting::show(Bone& hand, const Ref<DisplayObject>& picture) {
    remember(hand);
    hand.setDisplay(picture);
}

void HandFitting::restore() {
    // The list is emptied as it is read, so a second restore changes nothing.
    for (const auto& [hand, display, armature] : std::exchange(originLib_, {})) {
        // A hand that held an armature gets that back; otherwise its plain picture is set.
        if (armature) {
            hand->setChildArmature(armature);
        } else {
            hand->setDisplay(display);
        }
    }
}

}  // namespace fuselo
