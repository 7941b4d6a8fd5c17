#pragma once

#include <string>
#include <string_view>

#include "platform/storage/Storage.h"

namespace fuselo {

/// Names the game's stores: the publisher, the game and a key, joined by underscores. They are the
/// same for every user.
struct SharedObjectUtil {
    static void init(std::string_view gameName, std::string_view userName);

    /// "guest" when `init` was given none.
    static const std::string& userName();

    /// Null when the storage refuses. A global store is shared by all of the publisher's games.
    static Ref<Store> getLocal(std::string_view key);
    static Ref<Store> getGlobal(std::string_view key);

    /// Writes the store now, if there is one and that can be done.
    static void save(const Ref<Store>& store);
};

}  // namespace fuselo
