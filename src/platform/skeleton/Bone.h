#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/art/Track.h"
#include "platform/display/Container.h"

namespace fuselo {

class Armature;
struct Content;

/// One joint of an armature. The animation moves the bone's `socket`, a container in the armature's
/// picture, and never touches the display inside it: whatever the game sets on a display stays, and
/// a display can be lifted out to another parent and added to the socket again.
class Bone {
public:
    /// The bone is the owner's bone number `index`, and tells the owner when it shows an armature.
    Bone(std::string name, Armature& owner, std::size_t index);

    const std::string& name() const { return name_; }
    const Ref<Container>& socket() const { return socket_; }

    /// What the bone shows, or null.
    const Ref<DisplayObject>& display() const { return shown_.display; }

    /// The armature whose picture the bone shows, or null.
    const Ref<Armature>& childArmature() const { return shown_.armature; }

    /// Shows another object, or nothing, until the art itself switches the bone's content. The
    /// object's position, scale and rotation are reset, so set any of those afterwards. A display
    /// that the bone had from the art brings its armature back with it.
    void setDisplay(AnyDisplay display);

    /// The same for an armature, which then advances with this one.
    void setChildArmature(const Ref<Armature>& armature);

private:
    friend class Armature;

    struct Shown {
        Ref<DisplayObject> display;
        Ref<Armature> armature;
    };

    void show(Shown shown);
    void switchContent(const Content* content);
    void follow(const KeyFrame& key, const Pose& pose);
    void place(const KeyFrame& key, const Pose& pose);

    // What each step reads comes first, close together.
    const Track* spanTrack_ = nullptr;
    /// An earlier bone of the same armature, or null.
    const Bone* parent_ = nullptr;
    Track::KeySpan span_;
    const KeyFrame* key_ = nullptr;
    const Content* content_ = nullptr;

    // The socket is placed again only when what it follows moved: its own pose, or its parent's
    // socket, which counts its placings.
    std::optional<Pose> placedPose_;
    std::uint64_t placings_ = 0;
    std::uint64_t parentPlacings_ = 0;
    /// The same for the socket's colour and visibility.
    std::uint64_t looks_ = 0;
    std::uint64_t parentLooks_ = 0;
    bool placedShown_ = false;
    int z_ = 0;
    Ref<Container> socket_;
    Shown shown_;

    std::string name_;
    Armature* owner_;
    std::size_t index_;
    std::vector<std::pair<const Content*, Shown>> built_;
};

}  // namespace fuselo
