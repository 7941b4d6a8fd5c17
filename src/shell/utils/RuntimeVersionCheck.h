#pragma once

#include <string_view>

#include "platform/core/Error.h"

namespace fuselo {

class VerifyError : public Error {
public:
    using Error::Error;
};

/// Refuses to start on a runtime that is too old.
struct RuntimeVersionCheck {
    static constexpr std::string_view ALLOW_VERSION_MIN = "9,0,0,0";

    /// A word, a blank, and four numbers with commas between them.
    static std::string_view getVersion();

    /// Throws a `VerifyError`.
    static void checkVersion(std::string_view version = getVersion());
};

}  // namespace fuselo
