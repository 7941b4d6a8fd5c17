#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/display/Container.h"
#include "platform/skeleton/Bone.h"

namespace fuselo {

struct AnimationDefinition;
struct ArmatureDefinition;

/// Sent by an armature. `animation` is the one that the event is about.
class AnimationEvent : public Event {
public:
    /// Another animation began, by `play` (during that call) or as a follow-on.
    static constexpr std::string_view MOVEMENT_CHANGE = "movementChange";
    /// An event that the art names in `label`, such as "hit".
    static constexpr std::string_view FRAME_EVENT = "frameEvent";
    /// A looping animation came round. One that does not loop sends COMPLETE instead.
    static constexpr std::string_view LOOP_COMPLETE = "loopComplete";

    AnimationEvent(std::string_view type, std::string animation)
        : Event(type), animation(std::move(animation)) {}

    std::string animation;
    std::string previousAnimation;
    std::string label;
};

/// A skeleton with named bones and animations. Its events are game logic, so they come in order and
/// once, however long the step: frame events, then COMPLETE, then the change to a follow-on. A
/// handler may play something else or dispose the sender.
class Armature : public EventDispatcher {
public:
    explicit Armature(Ref<const ArmatureDefinition> definition);
    ~Armature() override;

    /// Starts as the name that it was built by.
    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }

    /// The picture, to be placed like any other display object. It does not hold the armature.
    const Ref<Container>& display() const { return display_; }

    /// Null for an unknown name.
    Bone* getBone(std::string_view name);

    /// The armature on the bone at a path such as "head.head.hat"; a `LookupError` if there is
    /// none.
    Ref<Armature> childArmature(std::string_view path);

    /// Starts the animation from its beginning and shows its first pose at once. An unknown name
    /// changes nothing.
    void play(std::string_view animation);
    void stop() { playing_ = false; }

    bool hasAnimation(std::string_view animation) const;
    const std::string& currentAnimation() const;
    bool isPlaying() const { return playing_; }

    /// Also hastens the child armatures.
    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale; }

    /// When off, bones jump from key to key.
    void setTweenEnabled(bool enabled) { tweenEnabled_ = enabled; }

    /// Advances it and its children by hand; the world clock does so for those on it.
    void advanceTime(double seconds);

    /// Stops it for good and drops its listeners. Its picture stays readable.
    void dispose();

    const ArmatureDefinition& definition() const { return *definition_; }

private:
    friend class Bone;
    friend class WorldClock;

    /// Bones past this many are looked at one by one for an armature to advance.
    static constexpr std::size_t MARKED_BONES = 64;
    static constexpr int NO_EVENT = std::numeric_limits<int>::max();

    /// The caller holds the armature meanwhile: a handler may let go of it.
    void advanceOnce(double seconds, std::uint64_t pass);
    void advanceAnimation(double frames);
    void finishAnimation();

    /// These two answer whether the same playing goes on after the handlers have run.
    bool sendFrameEvents(double untilFrame);
    bool send(AnimationEvent event);

    void advanceChildren(double seconds, std::uint64_t pass);
    /// The first bone from `bone` on that shows an armature, or the number of bones.
    std::size_t nextArmatureBone(std::size_t bone) const;
    void noteShowsArmature(std::size_t bone, bool shows);

    void moveTo(double elapsedFrames);
    void pose();
    void takeAnimation(const AnimationDefinition* animation);
    void aimAtEvent(std::size_t event);
    void reorderSockets();

    // What every step reads comes first, in one line or two: most armatures are small and still.
    // What a step needs of the animation is copied here, so that a step without news does not
    // read it.
    std::uint64_t lastPass_ = 0;
    double elapsedFrames_ = 0;
    /// Where the next event falls in elapsed frames; infinite when none is left.
    double nextEventFrame_ = 0;
    double framesPerSecond_;
    double timeScale_ = 1;
    /// One bit for each of the first bones that shows an armature, so that a step of a skeleton
    /// of still parts touches only the bones that it must advance.
    std::uint64_t armatureBones_ = 0;
    int lengthFrames_ = 0;
    /// Where the animation's first event falls in elapsed frames, if it has any.
    int firstEventFrame_ = NO_EVENT;
    int showingArmatures_ = 0;
    bool playing_ = false;
    bool disposed_ = false;
    bool loops_ = false;
    bool moves_ = false;

    Ref<const ArmatureDefinition> definition_;
    std::vector<Bone> bones_;
    const AnimationDefinition* animation_ = nullptr;
    std::size_t nextEvent_ = 0;
    std::uint64_t playCount_ = 0;
    bool tweenEnabled_ = true;
    std::string name_;
    Ref<Container> display_;
};

}  // namespace fuselo
