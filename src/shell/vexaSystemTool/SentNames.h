#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/core/Object.h"

namespace fuselo {

class Store;

/// The awards or events that have gone out, in this run or, by a store, in any.
class SentNames {
public:
    /// A store that cannot be opened counts as empty.
    explicit SentNames(std::string_view storeKey);

    /// Answers whether the name is to be sent now, and if so records it. That is once in a run, or
    /// every time with `repeat`; without `perSession`, once ever.
    bool admit(std::string_view name, bool repeat, bool perSession);

private:
    Ref<Store> store_;
    std::set<std::string> names_;
};

}  // namespace fuselo
