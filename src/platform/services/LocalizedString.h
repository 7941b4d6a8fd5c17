#pragma once

#include <string>

namespace fuselo {

/// One text of a translation table in one language, with the way in which it is set.
struct LocalizedString {
    std::string value;
    std::string fontName;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

}  // namespace fuselo
