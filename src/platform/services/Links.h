#pragma once

#include <string>

namespace fuselo {

/// Opens an http or https address in the system's browser. For any other, and for a host that ends
/// in ".invalid", a notice says that no page is set.
void openPage(const std::string& address);

}  // namespace fuselo
