#pragma once

#include <string_view>

#include "platform/skeleton/Armature.h"

namespace fuselo {

/// A new armature on the world clock, playing that animation or else its first. A name that no
/// loaded resource has is a `LookupError`.
Ref<Armature> makeScenery(std::string_view name, std::string_view animation = {});

/// Takes it off the clock and the screen, and disposes it. Null is ignored.
void removeScenery(const Ref<Armature>& armature);

}  // namespace fuselo
