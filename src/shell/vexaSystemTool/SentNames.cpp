#include "shell/vexaSystemTool/SentNames.h"

#include "foundation/utils/SharedObjectUtil.h"

namespace fuselo {

SentNames::SentNames(std::string_view storeKey) : store_(SharedObjectUtil::getLocal(storeKey)) {
    if (store_) {
        for (const auto& [name, mark] : store_->data.table()) {
            names_.insert(name);
        }
    }
}

bool SentNames::admit(std::string_view name, bool repeat, bool perSession) {
    const bool isNew = names_.emplace(name).second;
    if (isNew && !perSession && store_) {
        store_->data[name] = 1;
        SharedObjectUtil::save(store_);
    }
    return isNew || (repeat && perSession);
}

}  // namespace fuselo
