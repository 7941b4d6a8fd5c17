#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Runtime.h"

namespace fuselo {

/// Counters by key, in memory only. A key that was never written reads 0.
class NumberStore {
public:
    int get(std::string_view key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? 0 : found->second;
    }

    void set(std::string_view key, int value) { values_[std::string(key)] = value; }

private:
    std::map<std::string, int, std::less<>> values_;
};

/// The counters of this run, which outlive every match.
inline NumberStore& theNumberStore() {
    return perRun<NumberStore>();
}

}  // namespace fuselo
