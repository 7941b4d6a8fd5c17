#pragma once

#include <span>
#include <string_view>

namespace fuselo {

class Container;

/// The frame of a clip that has one for each of `names`, in that order; 1 for any other name.
int frameFor(std::string_view name, std::span<const std::string_view> names);

/// Gives the two waving robots of a screen's art a random hat and outfit each.
void shuffleHeroLooks(Container& art);

}  // namespace fuselo
