#pragma once

#include "platform/art/ArtNode.h"
#include "platform/art/Definitions.h"

namespace fuselo {

class ArtIndex;

/// These turn the elements that docs/art.md describes into definitions, and check them.
Ref<const SymbolDefinition> readSymbol(const ArtNode& node, ArtIndex& index);
Ref<const ArmatureDefinition> readArmature(const ArtNode& node, ArtIndex& index);

/// Reads the keys of one layer or one bone, which have the same form.
class TrackReader {
public:
    static constexpr std::string_view STATE_ATTRIBUTES =
        "x y scale sx sy rotate skew alpha bright tint tintAmount show frame ease draw symbol";
    static constexpr std::string_view BONE_ATTRIBUTES = "z armature play";

    TrackReader(ArtIndex& index, bool forBone) : index_(index), forBone_(forBone) {}

    /// The track that starts as `start` changed by the node's attributes, and goes on by those of
    /// the children that are keys and waves.
    Track read(const ArtNode& node, const std::vector<ArtNode>& children, KeyFrame start);

private:
    void change(KeyFrame& key, const ArtNode& node);
    Ref<const Content> contentOf(const ArtNode& node);

    ArtIndex& index_;
    bool forBone_;
    std::map<std::string, Ref<const Content>> contents_;
};

}  // namespace fuselo
