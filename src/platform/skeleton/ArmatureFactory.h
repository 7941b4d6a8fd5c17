#pragma once

#include <set>
#include <string>

#include "platform/skeleton/Armature.h"

namespace fuselo {

/// Builds armatures from the packs that it was told to load.
class ArmatureFactory {
public:
    /// Reads every armature of the files with that `pack`. An unknown pack is a `LookupError`.
    void loadPack(std::string_view pack);

    /// A fresh armature, or null when no loaded pack has that name.
    Ref<Armature> buildArmature(std::string_view name) const;

    void dispose() { packs_.clear(); }

private:
    std::set<std::string, std::less<>> packs_;
};

}  // namespace fuselo
