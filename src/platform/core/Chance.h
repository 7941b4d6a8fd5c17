#pragma once

#include <cstddef>

namespace fuselo {

/// Uniform in [0, 1), from the run's one seeded source.
double randomReal();

/// The whole part of `randomReal() * count`.
int randomIndex(std::size_t count);

}  // namespace fuselo
