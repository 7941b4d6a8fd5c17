#pragma once

#include "engine/commands/weapon/WeaponPlayCommand.h"
#include "platform/tween/Tween.h"

namespace fuselo {

class AnimationEvent;
class Armature;
class Bone;
class Container;

/// An attack that is paced by the animation of the armature in the robot's hand. That armature is
/// on the world clock for the time, so the attack also ends when the robot is turned meanwhile.
class SwingCommand : public WeaponPlayCommand {
protected:
    using WeaponPlayCommand::WeaponPlayCommand;

    /// Plays the animation; its frame event of that label calls `land`.
    void swing(std::string_view animation, std::string_view landingEvent, double timeScale = 1);

    /// Lifts the weapon out of the hand, where it is, so that it can be drawn in front of the whole
    /// robot and its ride, or behind them. The frame events "top" and "bottom" choose. Nothing is
    /// lifted from a figure that is off the display list.
    void lift(bool inFront = true);

    /// Both hammers swing alike, and twice as fast on foot. They take the robot's arm with them.
    /// When the hand's figure is off the display list, the blow is called off at once.
    /// Their sound is made for the swing on foot, whose blow falls `knockSeconds` into it; on a
    /// ride it starts that much later, so that its knock still comes with the blow.
    void swingHammer(std::string_view sound, double knockSeconds);

    virtual void land() = 0;

    /// The animation has gone back to "normal".
    virtual void swingEnded() { finish(); }

    void clearPlay() override;

private:
    void frameEvent(AnimationEvent& event);
    void movementChange(AnimationEvent& event);
    void setDepth(bool inFront);

    /// The hand's ancestor that stands in the floor layer: the robot's figure, or its ride's.
    Container* topContainer() const;
    double secondsToLanding() const;

    Bone* hand_ = nullptr;
    Bone* lentArm_ = nullptr;
    Ref<Armature> armature_;
    Ref<Container> holder_;
    std::string_view landingEvent_;
    TweenHandle lateSound_;
};

}  // namespace fuselo
