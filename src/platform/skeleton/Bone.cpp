/*
 * Turns the key and pose that a step gives a bone into what its socket holds and where that socket
 * stands. `follow` settles the content first, then places the socket, then passes the frame or
 * animation on to the clip or child armature inside. A socket's matrix, colour and visibility are
 * worked out from the parent's socket, so a parent has to follow before its children do. Counters
 * on the parent tell a child whether it must place itself again.
 */
#include "platform/skeleton/Bone.h"

#include <algorithm>

#include "platform/art/Definitions.h"
#include "platform/skeleton/Armature.h"

namespace fuselo {

Bone::Bone(std::string name, Armature& owner, std::size_t index)
    : socket_(create<Container>()), name_(std::move(name)), owner_(&owner), index_(index) {}

void Bone::setDisplay(AnyDisplay display) {
    // Only what the art built is in this list, so the display of an armature set by hand comes
    // back without its armature.
    const auto own = std::ranges::find_if(
        built_, [&](const auto& entry) { return entry.second.display.get() == display.object; });
    show(own == built_.end() ? Shown{share(display.object), nullptr} : own->second);
}

void Bone::setChildArmature(const Ref<Armature>& armature) {
    show({armature ? armature->display() : nullptr, armature});
}

void Bone::show(Shown shown) {
    // Swapping one armature for another tells the owner nothing, as the answer stays the same.
    if ((shown.armature != nullptr) != (shown_.armature != nullptr)) {
        owner_->noteShowsArmature(index_, shown.armature != nullptr);
    }
    socket_->removeChild(shown_.display);
    shown_ = std::move(shown);
    if (const auto& display = shown_.display) {
        display->setPosition(0, 0);
        display->setScale(1);
        display->setRotation(0);
        socket_->addChildAt(display, 0);
    }
}

void Bone::switchContent(const Content* content) {
    // Compared with what the art last asked for, not with what is shown, so a display set by the
    // game outlasts further keys with the same content.
    if (content == std::exchange(content_, content)) {
        return;
    }
    if (!content) {
        show({});
        return;
    }
    // Each content is built once, so a bone that goes from one content to another and back shows
    // the same object again.
    auto found = std::ranges::find(built_, content, &std::pair<const Content*, Shown>::first);
    if (found == built_.end()) {
        Shown shown;
        if (const auto* definition = std::get_if<Ref<const ArmatureDefinition>>(&content->what)) {
            shown.armature = create<Armature>(*definition);
            shown.display = shown.armature->display();
        } else {
            shown.display = content->instantiate();
        }
        found = built_.emplace(built_.end(), content, std::move(shown));
    }
    show(found->second);
}

void Bone::follow(const KeyFrame& key, const Pose& pose) {
    const Bone* parent = parent_;
    switchContent(key.content.get());
    const std::uint64_t parentPlacings = parent ? parent->placings_ : 0;
    // `placedPose_` is empty before the first call, so a new bone is placed whatever its pose.
    if (pose != placedPose_ || key.show != placedShown_ || parentPlacings != parentPlacings_) {
        place(key, pose);
    }

    // A tweened frame is rounded: 3.4 shows frame 3 and 3.5 shows frame 4.
    if (auto* clip = pose.frame > 0 ? dynamic_cast<Clip*>(shown_.display.get()) : nullptr) {
        clip->gotoAndStop(static_cast<int>(std::lround(pose.frame)));
    }
    const bool isNewKey = &key != std::exchange(key_, &key);
    if (!isNewKey || key.play.empty()) {
        return;
    }
    // The copied reference holds the child while `play` runs handlers, which may change what this
    // bone shows. A child already playing this animation is not started over.
    if (const auto child = shown_.armature;
        child && !(child->isPlaying() && child->currentAnimation() == key.play)) {
        child->play(key.play);
    }
}

namespace {

/// Whether two poses give the same colour transform.
bool sameLook(const Pose& one, const Pose& other) {
    return one.alpha == other.alpha && one.bright == other.bright &&
           one.tintAmount == other.tintAmount && one.tint == other.tint;
}

}  // namespace

void Bone::place(const KeyFrame& key, const Pose& pose) {
    const Bone* parent = parent_;
    const std::uint64_t parentLooks = parent ? parent->looks_ : 0;
    // Most keys only move a bone, and its socket's colour and visibility lie apart from its
    // matrix, so they are set again only when what they come from changed.
    const bool lookStands = placedPose_ && sameLook(pose, *placedPose_) &&
                            key.show == placedShown_ && parentLooks == parentLooks_;
    // These overwrite what `lookStands` was compared with, so it has to be worked out before them.
    placedPose_ = pose;
    placedShown_ = key.show;
    parentPlacings_ = parent ? parent->placings_ : 0;
    // Raised for a change of colour alone too, so the check in `follow` also brings children here
    // when only the parent's look changed.
    ++placings_;

    const Matrix local = pose.transform().matrix();
    // Only the bone moves its socket, so a matrix that it already has was taken apart before.
    if (const Matrix matrix = parent ? local.then(parent->socket_->matrix()) : local;
        matrix != socket_->matrix()) {
        socket_->setMatrix(matrix);
    }
    if (lookStands) {
        return;
    }
    parentLooks_ = parentLooks;
    ++looks_;
    const ColorTransform color = pose.colorTransform();
    socket_->setColorTransform(parent ? color.then(parent->socket_->colorTransform()) : color);
    socket_->setVisible(key.show && (!parent || parent->socket_->visible()));
}

}  // namespace fuselo
