#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace fuselo {

/// Turns offsets into a text into line numbers, for error messages.
class LineIndex {
public:
    explicit LineIndex(std::string_view text) {
        for (auto at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) {
            lineEnds_.push_back(static_cast<std::ptrdiff_t>(at));
        }
    }

    int lineAt(std::ptrdiff_t offset) const {
        return 1 +
               static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin());
    }

private:
    std::vector<std::ptrdiff_t> lineEnds_;
};

}  // namespace fuselo
