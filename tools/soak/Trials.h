#pragma once

#include <cstdint>
#include <vector>

#include "soak/Session.h"

namespace fuselo::soak {

/// The whole soak, the longest trials first. Each has a seed of its own that follows from this one.
std::vector<Trial> fullSoak(std::uint64_t seed);

/// A little of each kind, for every change.
std::vector<Trial> sliceOfSoak(std::uint64_t seed);

}  // namespace fuselo::soak
