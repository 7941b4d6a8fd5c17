/*
 * Opens stores under names built from a fixed prefix, an owner and a key, where the owner is the
 * game's name or the word "global". `init` must come before `getLocal`, which otherwise builds the
 * name with an empty game part. The user's name is only remembered and takes no part in store
 * names.
 */
#include "foundation/utils/SharedObjectUtil.h"

#include "foundation/Trace.h"
#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"

namespace fuselo {
namespace {

struct StoreNaming {
    std::string gameName;
    std::string userName;
};

Ref<Store> openStore(std::string_view owner, std::string_view key) {
    // A refused store is traced and becomes null. `save` accepts that null, so callers can pass on
    // what they were given.
    try {
        return theStorage().open(concat("VexaGames_", owner, "_", key));
    } catch (const Error& error) {
        Trace("||MFW||", "create error", error.what());
        return nullptr;
    }
}

}  // namespace

void SharedObjectUtil::init(std::string_view gameName, std::string_view userName) {
    auto& naming = perRun<StoreNaming>();
    naming.gameName = gameName;
    naming.userName = userName.empty() ? "guest" : userName;
    Trace("|||MFW|||", "share object init with", naming.gameName, naming.userName);
    Trace("|||MFW|||", "now in share mode.");
}

const std::string& SharedObjectUtil::userName() {
    return perRun<StoreNaming>().userName;
}

Ref<Store> SharedObjectUtil::getLocal(std::string_view key) {
    return openStore(perRun<StoreNaming>().gameName, key);
}

Ref<Store> SharedObjectUtil::getGlobal(std::string_view key) {
    return openStore("global", key);
}

void SharedObjectUtil::save(const Ref<Store>& store) {
    if (store) {
        store->flush();
    }
}

}  // namespace fuselo
