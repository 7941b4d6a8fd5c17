#pragma once

#include <string_view>

namespace fuselo {

/// The start-up template and the service wrappers.
namespace framework_internal {
constexpr std::string_view VERSION = "v2.17.201211091544";
}

/// The portal, country and link classes.
namespace localComponent_internal {
constexpr std::string_view VERSION = "v1.22.201207261657";
}

}  // namespace fuselo
