/*
 * Pairs an in-memory set, which answers the lookups, with a persistent store that is read and
 * written only on request.
 */
#include "shell/vexaSystemTool/SentNames.h"

#include "foundation/utils/SharedObjectUtil.h"

namespace fuselo {

SentNames::SentNames(std::string_view storeKey) : store_(SharedObjectUtil::getLocal(storeKey)) {}

void SentNames::recall() {
    if (store_) {
        for (const auto& [name, mark] : store_->data.table()) {
            names_.insert(name);
        }
    }
}

// Writes to the store alone; the caller must also add() the name for this run.
void SentNames::keep(std::string_view name) {
    if (store_) {
        store_->data[name] = 1;
        SharedObjectUtil::save(store_);
    }
}

}  // namespace fuselo
