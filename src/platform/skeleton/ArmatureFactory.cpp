/*
 * Keeps a set of requested packs and builds armatures only from those, taking each definition from
 * the library's index.
 */
#include "platform/skeleton/ArmatureFactory.h"

#include "platform/art/ArtIndex.h"
#include "platform/art/Library.h"
#include "platform/core/Strings.h"

namespace fuselo {

void ArmatureFactory::loadPack(std::string_view pack) {
    ArtIndex& index = theLibrary().index();
    for (const std::string& name : index.armatureNames()) {
        if (index.packOf(name) == pack) {
            // The result is dropped, since the call is made only to have the definition read now.
            index.armature(name);
            packs_.emplace(pack);
        }
    }
    if (!packs_.contains(pack)) {
        throw LookupError(concat("no armature belongs to the pack '", pack, "'"));
    }
}

Ref<Armature> ArmatureFactory::buildArmature(std::string_view name) const {
    ArtIndex& index = theLibrary().index();
    return packs_.contains(index.packOf(name)) ? create<Armature>(index.armature(name)) : nullptr;
}

}  // namespace fuselo
