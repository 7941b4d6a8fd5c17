/*
 * Keeps the single current run, its services and the objects that wait for the turn to end. A slot
 * finds a service quickly by type, while a separate list owns the services in the order of their
 * making.
 */
#include "platform/core/Runtime.h"

#include "platform/core/Error.h"
#include "platform/core/StartValues.h"

namespace fuselo {

namespace {

Runtime* currentRuntime = nullptr;

}  // namespace

Runtime::Runtime(Host& host) : host_(host) {
    if (currentRuntime) {
        throw Error("only one host can run at a time");
    }
    currentRuntime = this;
}

Runtime::~Runtime() {
    StartValues::restoreAll();
    endTurn();
    while (!services_.empty()) {
        auto [slot, service] = std::move(services_.back());
        services_.pop_back();
        service.reset();
        // Cleared only after the service is gone, so that a lookup during its destruction does not
        // make a second one.
        slots_[slot] = nullptr;
        endTurn();
    }
    currentRuntime = nullptr;
}

Runtime& Runtime::current() {
    if (!currentRuntime) {
        throw Error("no host is running");
    }
    return *currentRuntime;
}

void Runtime::freeAfterTurn(Ref<Object> object) {
    retired_.push_back(std::move(object));
}

void Runtime::endTurn() {
    // Freeing an object may retire others, so this repeats until none are left.
    while (!retired_.empty()) {
        const auto freed = std::exchange(retired_, {});
    }
}

std::size_t Runtime::newSlot() {
    static std::size_t count = 0;
    return count++;
}

void Runtime::install(std::size_t slot, const Ref<void>& service) {
    if (slot >= slots_.size()) {
        slots_.resize(slot + 1);
    }
    slots_[slot] = service.get();
    services_.emplace_back(slot, service);
}

}  // namespace fuselo
