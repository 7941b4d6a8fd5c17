#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Object.h"

namespace fuselo {

class Host;

/// One run of the program. Its host makes it; while it lives, the platform's free functions and
/// `perRun` reach it. Tests make one run after another, so state that lasts for "the whole run"
/// belongs in a `perRun` object rather than in a static variable.
class Runtime : public Object {
public:
    explicit Runtime(Host& host);
    ~Runtime() override;

    static Runtime& current();

    Host& host() const { return host_; }

    /// The one `T` of this run, made on first use. They are freed in the opposite order.
    template <class T>
    T& service() {
        static const std::size_t slot = newSlot();
        if (slot >= slots_.size() || !slots_[slot]) {
            auto made = std::make_shared<T>();
            install(slot, made);
        }
        return *static_cast<T*>(slots_[slot]);
    }

    /// Holds an object until the present turn of the loop has ended.
    void freeAfterTurn(Ref<Object> object);
    void endTurn();

private:
    static std::size_t newSlot();
    void install(std::size_t slot, const Ref<void>& service);

    Host& host_;
    std::vector<void*> slots_;
    std::vector<std::pair<std::size_t, Ref<void>>> services_;
    std::vector<Ref<Object>> retired_;
};

template <class T>
T& perRun() {
    return Runtime::current().service<T>();
}

/// The owner for callbacks of static functions: it lives as long as the run.
inline Object* wholeRun() {
    return &Runtime::current();
}

inline void freeAfterTurn(Ref<Object> object) {
    Runtime::current().freeAfterTurn(std::move(object));
}

}  // namespace fuselo
