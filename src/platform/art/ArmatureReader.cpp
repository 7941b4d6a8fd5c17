/*
 * Builds an armature definition from its art element and refuses faulty input with an error at the
 * node concerned. The bones are read first, into a flat list that is filled depth first, and then
 * the animations, whose tracks begin as copies of the bones' rest tracks. Bones, track readers and
 * the tracks of an animation share one index, and the code relies on that order throughout. An
 * armature nested in a bone goes through `readArmature` again, with a reader and bone names of its
 * own.
 */
#include <algorithm>

#include "platform/art/ArtReader.h"
#include "platform/core/Strings.h"

namespace fuselo {

namespace {

void allowChildren(const ArtNode& node, const std::vector<ArtNode>& children,
                   std::initializer_list<std::string_view> tags) {
    for (const ArtNode& child : children) {
        if (std::ranges::find(tags, child.tag()) == tags.end()) {
            throw child.error(concat("<", child.tag(), "> cannot stand in <", node.tag(), ">"));
        }
    }
}

class ArmatureReader {
public:
    explicit ArmatureReader(ArtIndex& index) : index_(index) {}

    Ref<const ArmatureDefinition> read(const ArtNode& node) {
        node.allowOnly({"name rate"});
        armature_->name = node.text("name");
        armature_->framesPerSecond = node.number("rate", armature_->framesPerSecond);
        if (armature_->framesPerSecond <= 0) {
            throw node.error("an armature needs a rate above 0");
        }
        const auto children = node.children();
        allowChildren(node, children, {"bone", "animation"});
        // Must come before the animations, which copy the rest tracks and look up bones by name.
        readBones(children, std::nullopt);
        for (const ArtNode& child : children) {
            if (child.tag() == "animation") {
                armature_->animations.push_back(readAnimation(child));
            }
        }
        // Checked only when all animations are in the list, so `then` may name one that stands
        // further down, or the animation itself.
        for (const ArtNode& child : children) {
            if (child.has("then") && !armature_->findAnimation(child.text("then"))) {
                throw child.error(concat("there is no animation '", child.text("then"), "'"));
            }
        }
        return armature_;
    }

private:
    void readBones(const std::vector<ArtNode>& nodes, std::optional<std::size_t> parent) {
        for (const ArtNode& node : nodes) {
            if (node.tag() != "bone") {
                continue;
            }
            node.allowOnly({"name", TrackReader::STATE_ATTRIBUTES, TrackReader::BONE_ATTRIBUTES});
            const auto children = node.children();
            allowChildren(node, children, {"bone", "armature", "wave"});
            const std::string name = node.text("name");
            // Names are unique in the whole armature, not just among siblings. Bones without a
            // name may repeat, since no track can refer to them.
            if (!name.empty() && findBone(name)) {
                throw node.error(concat("the bone '", name, "' stands twice"));
            }
            KeyFrame rest;
            // A nested armature becomes the content of the rest key, from which the bone's own
            // attributes and its animation tracks start.
            if (const auto inner = std::ranges::find(children, "armature", &ArtNode::tag);
                inner != children.end()) {
                rest.content = std::make_shared<Content>(Content{readArmature(*inner, index_)});
            }
            // Adds one reader for each bone, in step with `bones`, so that `readTrack` finds it at
            // the bone's index. The call is over before the recursion below adds more readers,
            // which may move the earlier ones.
            Track track = readers_.emplace_back(index_, true).read(node, children, rest);
            armature_->bones.push_back({name, parent, std::move(track)});
            // The bone just added is the last one, so its index is the parent of the nodes below
            // it. A bone A holding B, followed by C, gives A 0, B 1 with parent 0, and C 2. A
            // parent thus stands before its children.
            readBones(children, armature_->bones.size() - 1);
        }
    }

    std::optional<std::size_t> findBone(const std::string& name) const {
        const auto& bones = armature_->bones;
        const auto found = std::ranges::find(bones, name, &BoneDefinition::name);
        return found == bones.end() ? std::nullopt
                                    : std::optional<std::size_t>(found - bones.begin());
    }

    AnimationDefinition readAnimation(const ArtNode& node) {
        node.allowOnly({"name frames loop then"});
        AnimationDefinition animation{node.required("name"), node.integer("frames", 1),
                                      node.flag("loop", false), node.text("then")};
        // The animation is not in the list yet, so a match here is an earlier one with the same
        // name.
        if (animation.frames < 1 || armature_->findAnimation(animation.name)) {
            throw node.error("an animation needs a name of its own and at least one frame");
        }
        // Gives each bone a track at its own index; a bone without a `<track>` keeps its rest pose
        // and its waves.
        for (const BoneDefinition& bone : armature_->bones) {
            animation.tracks.push_back(bone.rest);
        }
        const auto children = node.children();
        allowChildren(node, children, {"track", "event"});
        for (const ArtNode& child : children) {
            if (child.tag() == "track") {
                readTrack(child, animation);
            } else {
                readEvent(child, animation);
            }
        }
        // The sort is stable, so events on the same frame stay in the order of the file.
        std::ranges::stable_sort(animation.events, {}, &FrameLabel::frame);
        // A track with a single key and no waves holds still. If all are like that, the animation
        // does not move.
        animation.moves = std::ranges::any_of(animation.tracks, [](const Track& track) {
            return track.keys.size() > 1 || !track.waves.empty();
        });
        return animation;
    }

    void readTrack(const ArtNode& node, AnimationDefinition& animation) {
        node.allowOnly({"bone", TrackReader::STATE_ATTRIBUTES, TrackReader::BONE_ATTRIBUTES});
        const auto bone = findBone(node.required("bone"));
        if (!bone) {
            throw node.error(concat("there is no bone '", node.text("bone"), "'"));
        }
        const auto children = node.children();
        allowChildren(node, children, {"key", "wave"});
        const Track& rest = armature_->bones[*bone].rest;
        Track& track = animation.tracks[*bone];
        // Replaces the copied rest track. The new one starts from the first rest key, so
        // attributes that the node leaves out keep the bone's values.
        track = readers_[*bone].read(node, children, rest.keys.front());
        // The assignment above dropped the bone's own waves, so they are added again behind those
        // of the track.
        track.waves.insert(track.waves.end(), rest.waves.begin(), rest.waves.end());
    }

    static void readEvent(const ArtNode& node, AnimationDefinition& animation) {
        node.allowOnly({"at name"});
        const int frame = node.integer("at", 1);
        // Frames count from 1, and the last one is included: with `frames` at 10, an event may
        // stand at 1 to 10. `frames` is therefore read before the children.
        if (frame < 1 || frame > animation.frames) {
            throw node.error(concat("the animation has no frame ", std::to_string(frame)));
        }
        animation.events.push_back({node.required("name"), frame});
    }

    ArtIndex& index_;
    Ref<ArmatureDefinition> armature_ = std::make_shared<ArmatureDefinition>();

    /// One for each bone, so that its animations share their contents.
    std::vector<TrackReader> readers_;
};

}  // namespace

Ref<const ArmatureDefinition> readArmature(const ArtNode& node, ArtIndex& index) {
    return ArmatureReader(index).read(node);
}

}  // namespace fuselo
