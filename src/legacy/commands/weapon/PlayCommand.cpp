/*
 * Gives the weapon commands their timing and their aim. Both are read afresh at each call, from
 * the play clip and from the robot's model and view, so a turn or step during the press counts.
 */
#include "legacy/commands/weapon/PlayCommand.h"

#include "foundation/robot/RobotModel.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/items/weapons/AbstractWeapon.h"
#include "platform/display/Clip.h"

namespace fuselo::legacy {

PlayCommand::PlayCommand(AbstractWeapon* weapon) : RobotCommand(weapon->robot), weapon_(weapon) {}

bool PlayCommand::isClipWithin(int frames) {
    const Ref<Clip>& clip = weapon_->weaponPlay;
    if (!clip || isRobotDead()) {
        return false;
    }
    // With 30 frames and a margin of 1 this holds from frame 29; with a margin of 0 only on frame
    // 30.
    if (clip->currentFrame() >= clip->totalFrames() - frames) {
        return true;
    }
    // A pause stops the clip, and restarts it only for a robot whose walking is frozen.
    clip->play();
    return false;
}

bool PlayCommand::hasSwung() {
    const Ref<Clip>& clip = weapon_->weaponPlay;
    // The test is for the middle frame alone, 15 of 30, so the clip is moved once on its way.
    if (clip && clip->parent() && facing() == Direction::UP &&
        clip->currentFrame() == clip->totalFrames() / 2) {
        clip->parent()->setChildIndex(clip, 0);
    }
    return isClipWithin(1);
}

Direction PlayCommand::facing() const {
    return robot_->model->robotDirect;
}

Cell PlayCommand::cellAhead(int distance) const {
    return robot_->view->cell() + getStep(facing()) * distance;
}

Map& PlayCommand::map() const {
    return *weapon_->map;
}

}  // namespace fuselo::legacy
