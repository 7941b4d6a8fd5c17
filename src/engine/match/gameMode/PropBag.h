#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuselo {

struct XmlElement;

/// The class names that a level's props are drawn from: a hundred copies of each for a weight of 1
/// in a mode's `prop` element. Every arena has rides of its own.
std::vector<std::string> fillPropBag(const XmlElement& weights, std::string_view arena);

}  // namespace fuselo
