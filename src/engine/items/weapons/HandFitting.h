#pragma once

#include <vector>

#include "foundation/data/Direction.h"
#include "platform/core/Object.h"

namespace fuselo {

class Armature;
class Bone;
class DisplayObject;
class S_RobotView;

/// The hand of a facing's figure that holds weapons, and the other, which holds the shield.
Bone& weaponHand(const S_RobotView& view, Direction facing);
Bone& shieldHand(const S_RobotView& view, Direction facing);

/// The bone that shows the arm of the weapon hand.
Bone& weaponArm(const S_RobotView& view, Direction facing);

/// Puts things into a robot's hands, and gives the hands back what they showed before.
class HandFitting {
public:
    void show(Bone& hand, const Ref<Armature>& armature);
    void show(Bone& hand, const Ref<DisplayObject>& picture);
    void restore();

private:
    struct Origin {
        Bone* hand;
        Ref<DisplayObject> display;
        Ref<Armature> armature;
    };

    void remember(Bone& hand);

    std::vector<Origin> originLib_;
};

}  // namespace fuselo
