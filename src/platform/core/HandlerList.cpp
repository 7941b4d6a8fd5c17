#include "platform/core/HandlerList.h"

#include <algorithm>

namespace fuselo {

bool HandlerList::add(const Handler& handler) {
    if (contains(handler)) {
        return false;
    }
    handlers_->push_back(handler);
    return true;
}

bool HandlerList::remove(const Handler& handler) {
    return std::erase(*handlers_, handler) > 0;
}

bool HandlerList::contains(const Handler& handler) const {
    return std::ranges::find(*handlers_, handler) != handlers_->end();
}

void HandlerList::clear() {
    // An empty list that no pass walks is as good as a new one, and costs nothing to keep.
    if (handlers_->empty() && handlers_.use_count() == 1) {
        return;
    }
    handlers_ = std::make_shared<std::vector<Handler>>();
}

void HandlerList::runAll() {
    const auto handlers = handlers_;
    // NOLINTNEXTLINE(modernize-loop-convert): the list changes during the pass.
    for (std::size_t index = 0; index < handlers->size(); ++index) {
        (*handlers)[index]();
    }
}

void HandlerList::runAt(int index) {
    if (index >= 0 && index < size()) {
        (*handlers_)[index]();
    }
}

}  // namespace fuselo
