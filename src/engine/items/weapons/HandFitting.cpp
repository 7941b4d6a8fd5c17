#include "engine/items/weapons/HandFitting.h"

#include <algorithm>

#include "engine/gameEngine/robot/S_RobotView.h"
#include "platform/skeleton/Armature.h"

namespace fuselo {

namespace {

Bone& handOf(const S_RobotView& view, Direction facing, bool right) {
    return *view.figure(facing)->childArmature(right ? "rightArm" : "leftArm")->getBone("hand");
}

}  // namespace

// The figure that faces right is the mirrored side figure, so its arms change places.
Bone& weaponHand(const S_RobotView& view, Direction facing) {
    return handOf(view, facing, facing != Direction::RIGHT);
}

Bone& shieldHand(const S_RobotView& view, Direction facing) {
    return handOf(view, facing, facing == Direction::RIGHT);
}

void HandFitting::remember(Bone& hand) {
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
    for (const auto& [hand, display, armature] : std::exchange(originLib_, {})) {
        if (armature) {
            hand->setChildArmature(armature);
        } else {
            hand->setDisplay(display);
        }
    }
}

}  // namespace fuselo
