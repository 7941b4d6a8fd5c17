#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/core/Object.h"

namespace fuselo {

class Store;

/// The awards or events that have gone out in this run, and the store of those that went out for
/// good. Each sender decides from its flags which of these it asks and which it writes.
class SentNames {
public:
    /// Opens the store, without reading it. A store that cannot be opened counts as empty.
    explicit SentNames(std::string_view storeKey);

    /// Takes every name in the store into the list.
    void recall();

    bool contains(std::string_view name) const { return names_.contains(name); }
    void add(std::string_view name) { names_.emplace(name); }

    /// Marks the name in the store, so that later runs know it as sent.
    void keep(std::string_view name);

private:
    Ref<Store> store_;
    std::set<std::string, std::less<>> names_;
};

}  // namespace fuselo
