/*
 * Plays an attack animation on the armature in the robot's hand and turns its frame events into
 * landing, depth changes and the end of the swing. `swing` has to run before `lift` and
 * `secondsToLanding`, which read the hand, armature and label that it stores. While the swing
 * lasts, the weapon may hang in a holder beside the robot's parts, with the robot's arm lent to
 * it. `clearPlay` puts these back.
 */
#include "engine/commands/weapon/SwingCommand.h"

#include <algorithm>

#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/items/weapons/HandFitting.h"
#include "engine/match/IGame.h"
#include "engine/match/MatchScreens.h"
#include "engine/match/S_GameController.h"
#include "foundation/tool/SpriteProxy.h"
#include "platform/art/Definitions.h"
#include "platform/skeleton/WorldClock.h"

namespace fuselo {

namespace {

constexpr double ON_FOOT_TIME_SCALE = 2;
constexpr double RIDING_TIME_SCALE = 1;

}  // namespace

void SwingCommand::swing(std::string_view animation, std::string_view landingEvent,
                         double timeScale) {
    landingEvent_ = landingEvent;
    hand_ = &weaponHand(*robot_->view, facing_);
    armature_ = hand_->childArmature();
    armature_->setTimeScale(timeScale);
    armature_->play(animation);
    armature_->addEventListener(AnimationEvent::FRAME_EVENT, {this, &SwingCommand::frameEvent});
    armature_->addEventListener(AnimationEvent::MOVEMENT_CHANGE,
                                {this, &SwingCommand::movementChange});
    worldClock().add(armature_);
}

void SwingCommand::swingHammer(std::string_view sound, double knockSeconds) {
    // Set ahead of `swing`, because `topContainer` climbs from this hand.
    hand_ = &weaponHand(*robot_->view, facing_);
    if (!topContainer()) {
        // The hand's figure is off the display list: the blow is called off before it starts,
        // and the robot is free at once, with its hammer unused.
        playSound(sound);
        dispose();
        return;
    }
    swing("play", "hit", robot_->model->isRiding() ? RIDING_TIME_SCALE : ON_FOOT_TIME_SCALE);
    // If the blow falls after 1 second and the knock lies 0.35 seconds into the sound, the sound
    // waits 0.65 seconds. With no time to spare it starts at once.
    const double delaySeconds = secondsToLanding() - knockSeconds;
    if (delaySeconds > 0) {
        // The callback keeps its own string, as the view passed in may not outlive the delay.
        lateSound_ = matchJuggler().delayCall({this, [id = std::string(sound)] { playSound(id); }},
                                              delaySeconds);
    } else {
        playSound(sound);
    }
    lift();
    lentArm_ = &weaponArm(*robot_->view, facing_);
    // The arm hangs in the weapon's own "arm" bone, so it follows the hammer's animation.
    armature_->getBone("arm")->socket()->addChild(lentArm_->display());
}

double SwingCommand::secondsToLanding() const {
    const ArmatureDefinition& definition = armature_->definition();
    const AnimationDefinition* animation = definition.findAnimation(armature_->currentAnimation());
    const auto landing = std::ranges::find(animation->events, landingEvent_, &FrameLabel::name);
    if (landing == animation->events.end()) {
        return 0;
    }
    // Frames count from 1, so the first lies at time zero. Frame 13 at 24 frames per second and
    // time scale 2 comes after 12 / 24 / 2 = 0.25 seconds.
    return (landing->frame - 1) / definition.framesPerSecond / armature_->timeScale();
}

Container* SwingCommand::topContainer() const {
    const Container* floor = game_.view->floorContainer();
    for (Container* inner = hand_->socket().get(); inner; inner = inner->parent()) {
        if (inner->parent() == floor) {
            return inner;
        }
    }
    return nullptr;
}

void SwingCommand::lift(bool inFront) {
    Container* whole = topContainer();
    if (!whole) {
        return;
    }
    holder_ = create<Container>();
    // The hand's global placement, expressed in the space of the whole figure, keeps the weapon
    // where it was on the screen when its parent changes.
    holder_->setMatrix(hand_->socket()->globalMatrix().then(whole->globalMatrix().inverted()));
    holder_->addChild(armature_->display());
    whole->addChild(holder_);
    setDepth(inFront);
}

void SwingCommand::setDepth(bool inFront) {
    if (Container* whole = holder_ ? holder_->parent() : nullptr) {
        // The last child is drawn over its siblings and child 0 beneath them.
        whole->setChildIndex(holder_, inFront ? whole->numChildren() - 1 : 0);
    }
}

void SwingCommand::frameEvent(AnimationEvent& event) {
    if (event.label == landingEvent_) {
        // Removed before landing, so that a repeat of the label cannot land the same blow twice.
        armature_->removeEventListener(AnimationEvent::FRAME_EVENT,
                                       {this, &SwingCommand::frameEvent});
        land();
    } else if (event.label == "top" || event.label == "bottom") {
        setDepth(event.label == "top");
    }
}

void SwingCommand::movementChange(AnimationEvent& event) {
    if (event.animation == "normal") {
        swingEnded();
    }
}

void SwingCommand::clearPlay() {
    lateSound_.kill();
    // Emptying the member first makes a second call stop here, while the local reference keeps the
    // armature for the steps below.
    const auto armature = std::exchange(armature_, nullptr);
    if (!armature) {
        return;
    }
    // The listeners go before "normal" is played, so that `movementChange` does not take this
    // reset for the swing's own end.
    armature->removeEventListenersOf(this);
    armature->play("normal");
    worldClock().remove(armature);
    if (const Bone* arm = std::exchange(lentArm_, nullptr)) {
        arm->socket()->addChild(arm->display());
    }
    if (const auto holder = std::exchange(holder_, nullptr)) {
        holder->removeFromParent();
        // Another weapon may have been fitted over a glove in mid-punch.
        if (hand_->childArmature() == armature) {
            hand_->socket()->addChild(armature->display());
        }
    }
}

}  // namespace fuselo
