#pragma once

#include <string>
#include <vector>

namespace fuselo {

/// Loads every drawing, symbol, armature, bitmap and sound under `assets/`, and answers the faults.
std::vector<std::string> checkArt();

}  // namespace fuselo
