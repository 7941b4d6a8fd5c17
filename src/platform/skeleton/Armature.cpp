/*
 * Plays a skeleton's animations. Seconds come in through `advanceTime`, become frames, and move
 * `elapsedFrames_` on; `pose` then finds each bone's key for that moment. Events due on the way
 * are sent in order, each after the move to its own frame. A handler may call `play` or `dispose`,
 * so `send` reports whether the advance in progress may go on. Armatures shown by bones advance
 * after their parent. Elapsed frames count from 0, those of the definition from 1.
 */
#include "platform/skeleton/Armature.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "platform/art/Definitions.h"
#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/skeleton/WorldClock.h"

namespace fuselo {

namespace {

/// Steps that add up to a frame exactly must reach it, whatever their rounding.
constexpr double FRAME_SLACK = 1e-6;

}  // namespace

// `framesPerSecond_` reads the parameter that `definition_` moves from, so the class must declare
// it first.
Armature::Armature(Ref<const ArmatureDefinition> definition)
    : framesPerSecond_(definition->framesPerSecond),
      definition_(std::move(definition)),
      name_(definition_->name),
      display_(create<Container>()) {
    display_->setSymbolName(name_);
    // The bones stay where they are made: they are handed out by address.
    bones_.reserve(definition_->bones.size());
    for (const BoneDefinition& bone : definition_->bones) {
        bones_.emplace_back(bone.name, *this, bones_.size());
        if (bone.parent) {
            // A parent must stand before its children in the definition, because `bones_` holds
            // just the bones made so far.
            bones_.back().parent_ = &bones_[*bone.parent];
        }
        display_->addChild(bones_.back().socket());
    }
    if (!definition_->animations.empty()) {
        takeAnimation(&definition_->animations.front());
        playing_ = true;
    }
    pose();
}

Armature::~Armature() = default;

Bone* Armature::getBone(std::string_view name) {
    const auto found = std::ranges::find(bones_, name, &Bone::name);
    return found == bones_.end() ? nullptr : &*found;
}

Ref<Armature> Armature::childArmature(std::string_view path) {
    const auto dot = path.find('.');
    const Bone* bone = getBone(path.substr(0, dot));
    if (!bone || !bone->childArmature()) {
        throw LookupError(concat("'", name_, "' has no armature at '", path, "'"));
    }
    const auto& child = bone->childArmature();
    // "arm.hand" takes the bone "arm" here and leaves "hand" to the armature that it shows.
    return dot == std::string_view::npos ? child : child->childArmature(path.substr(dot + 1));
}

bool Armature::hasAnimation(std::string_view animation) const {
    return definition_->findAnimation(animation) != nullptr;
}

const std::string& Armature::currentAnimation() const {
    static const std::string none;
    return animation_ ? animation_->name : none;
}

void Armature::play(std::string_view animation) {
    const AnimationDefinition* next = definition_->findAnimation(animation);
    // An unknown name changes nothing, which `finishAnimation` relies on when there is no
    // animation to follow.
    if (!next || disposed_) {
        return;
    }
    const AnimationDefinition* previous = animation_;
    takeAnimation(next);
    elapsedFrames_ = 0;
    playing_ = true;
    // Counts restarts of the same animation too, so that `send` notices them.
    ++playCount_;
    pose();
    if (previous != next) {
        AnimationEvent event(AnimationEvent::MOVEMENT_CHANGE, next->name);
        // Not null: if `next` was found, the definition has animations, and the constructor has
        // taken the first.
        event.previousAnimation = previous->name;
        dispatchEvent(event);
    }
}

void Armature::advanceTime(double seconds) {
    // A handler may let go of the last other reference, so this one keeps the armature alive until
    // the call ends.
    const auto self = keepAlive();
    advanceOnce(seconds, worldClock().newPass());
}

void Armature::advanceOnce(double seconds, std::uint64_t pass) {
    // The exchange records the pass while comparing it, so an armature reached twice in one pass
    // advances once.
    if (disposed_ || pass == std::exchange(lastPass_, pass)) {
        return;
    }
    // Half a second at a time scale of 2 and 24 frames a second makes 24 frames. Children get the
    // scaled second, so scales multiply down the tree.
    const double scaled = seconds * timeScale_;
    if (playing_) {
        advanceAnimation(scaled * framesPerSecond_);
    }
    if (showingArmatures_ != 0) {
        advanceChildren(scaled, pass);
    }
}

void Armature::advanceChildren(double seconds, std::uint64_t pass) {
    // A handler may change what the bones show, so each bone is looked at when its turn comes.
    for (std::size_t bone = nextArmatureBone(0); bone < bones_.size() && !disposed_;
         bone = nextArmatureBone(bone + 1)) {
        // Holds a reference of its own, since a handler may make the bone show something else
        // meanwhile.
        const auto child = bones_[bone].childArmature();
        child->advanceOnce(seconds, pass);
    }
}

// Gives the first bone from `bone` on that shows an armature, or the number of bones if none does.
// With bits 2 and 5 set and a start at 3, the shifted mask is binary 100, whose two trailing zeros
// give 3 + 2 = 5. Bones past the mask are tested one by one.
std::size_t Armature::nextArmatureBone(std::size_t bone) const {
    if (bone < MARKED_BONES) {
        if (const std::uint64_t later = armatureBones_ >> bone; later != 0) {
            return bone + static_cast<std::size_t>(std::countr_zero(later));
        }
        bone = MARKED_BONES;
    }
    while (bone < bones_.size() && !bones_[bone].childArmature()) {
        ++bone;
    }
    return std::min(bone, bones_.size());
}

// Must be called once for each change: a repeated call would leave the bit right but the count
// wrong.
void Armature::noteShowsArmature(std::size_t bone, bool shows) {
    showingArmatures_ += shows ? 1 : -1;
    if (bone < MARKED_BONES) {
        const std::uint64_t bit = std::uint64_t{1} << bone;
        armatureBones_ = shows ? armatureBones_ | bit : armatureBones_ & ~bit;
    }
}

// Each round sends the events up to the target, then stops inside the animation, finishes it or
// wraps. At 8 of 10 frames, an advance of 5 aims at 13: the remaining events go out, the loop is
// announced, and the next round aims at 3.
void Armature::advanceAnimation(double frames) {
    double target = elapsedFrames_ + frames;
    while (sendFrameEvents(target)) {
        const double length = lengthFrames_;
        if (target < length - FRAME_SLACK) {
            moveTo(target);
            return;
        }
        if (!loops_) {
            finishAnimation();
            return;
        }
        // A loop that tells nobody anything need not be gone round one turn at a time.
        const bool silent =
            firstEventFrame_ == NO_EVENT && !hasEventListener(AnimationEvent::LOOP_COMPLETE);
        // A silent loop of 10 frames takes a target of 47 to 7 in one step. The slack lets a
        // target just short of 20 wrap to the start, and the maximum removes the tiny negative
        // rest.
        target = std::max(
            0.0, silent ? std::fmod(target + FRAME_SLACK, length) - FRAME_SLACK : target - length);
        if (firstEventFrame_ != NO_EVENT) {
            aimAtEvent(0);
        }
        // If a handler started another animation, the rest of the target belongs to the old one
        // and is dropped.
        if (!silent && !send({AnimationEvent::LOOP_COMPLETE, animation_->name})) {
            return;
        }
    }
}

// Returns false when a handler has started, stopped or disposed of something, so that the caller
// leaves the new state alone. After the last event the next frame is infinite, which ends the
// loop.
bool Armature::sendFrameEvents(double untilFrame) {
    while (nextEventFrame_ <= untilFrame + FRAME_SLACK) {
        const FrameLabel& label = animation_->events[nextEvent_];
        // Moved on before the event is sent: done afterwards, it would overwrite the aim set by a
        // `play` in the handler.
        aimAtEvent(nextEvent_ + 1);
        moveTo(label.frame - 1);
        AnimationEvent event(AnimationEvent::FRAME_EVENT, animation_->name);
        event.label = label.name;
        if (!send(event) || !playing_) {
            return false;
        }
    }
    return true;
}

void Armature::finishAnimation() {
    moveTo(animation_->frames);
    // Cleared before COMPLETE goes out, so a handler's own `play` stays in force and the follow-on
    // is skipped.
    playing_ = false;
    if (send({Event::COMPLETE, animation_->name})) {
        play(animation_->followOn);
    }
}

bool Armature::send(AnimationEvent event) {
    const auto playsBefore = playCount_;
    dispatchEvent(event);
    return playCount_ == playsBefore && !disposed_;
}

void Armature::moveTo(double elapsedFrames) {
    elapsedFrames_ = elapsedFrames;
    // An animation without movement keeps the pose that `play` or the constructor gave it.
    if (moves_) {
        pose();
    }
}

// Copies what every advance needs out of the definition. It neither resets the time nor poses; the
// callers do that.
void Armature::takeAnimation(const AnimationDefinition* animation) {
    animation_ = animation;
    lengthFrames_ = animation->frames;
    firstEventFrame_ = animation->events.empty() ? NO_EVENT : animation->events.front().frame - 1;
    loops_ = animation->loop;
    moves_ = animation->moves;
    aimAtEvent(0);
}

// Just the next event is compared with the time, so the definition must list events by frame.
void Armature::aimAtEvent(std::size_t event) {
    nextEvent_ = event;
    nextEventFrame_ = event < animation_->events.size() ? animation_->events[event].frame - 1
                                                        : std::numeric_limits<double>::infinity();
}

void Armature::pose() {
    const double frame = 1 + elapsedFrames_;
    bool orderChanged = false;
    for (std::size_t index = 0; index < bones_.size(); ++index) {
        // Tracks are matched to bones by index, so each animation needs one for every bone, in the
        // same order.
        const Track& track =
            animation_ ? animation_->tracks[index] : definition_->bones[index].rest;
        Bone& bone = bones_[index];
        // While the span holds, the key is the one that the bone followed last.
        const bool sameSpan = bone.spanTrack_ == &track && bone.span_.holds(frame);
        if (!sameSpan) {
            bone.span_ = track.spanAt(frame, bone.span_.index);
            bone.spanTrack_ = &track;
        }
        const KeyFrame& key = sameSpan ? *bone.key_ : track.keys[bone.span_.index];
        // A key whose pose stands still gives on its later frames the pose that it gave before.
        const bool still = bone.span_.still && bone.key_ == &key;
        bone.follow(key, still ? *bone.placedPose_ : track.poseAt(frame, key, tweenEnabled_));
        // Unlike `||`, this operator evaluates its right side each time, so every bone's `z_` is
        // updated even after a change was found.
        orderChanged |= key.z != std::exchange(bone.z_, key.z);
    }
    if (orderChanged) {
        reorderSockets();
    }
}

void Armature::reorderSockets() {
    std::vector<const Bone*> order;
    std::vector<int> places;
    for (const Bone& bone : bones_) {
        if (const int place = display_->getChildIndex(bone.socket()); place >= 0) {
            order.push_back(&bone);
            places.push_back(place);
        }
    }
    // The sort is stable, so bones of equal z keep the skeleton's order.
    std::ranges::stable_sort(order, {}, &Bone::z_);
    std::ranges::sort(places);
    for (std::size_t index = 0; index < order.size(); ++index) {
        display_->setChildIndex(order[index]->socket(), places[index]);
    }
}

void Armature::dispose() {
    // `play`, `advanceOnce` and `send` test this flag, so an advance in progress ends after the
    // current event and later ones do nothing.
    disposed_ = true;
    playing_ = false;
    removeAllEventListeners();
}

}  // namespace fuselo
