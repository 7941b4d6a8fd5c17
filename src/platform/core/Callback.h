#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>

#include "platform/core/Object.h"

namespace fuselo {

/// A function with an owner. It does nothing once the owner is freed, and holds the owner while it
/// runs. `{this, &Bomb::tick}` equals every other callback of that object and method, so lists can
/// refuse it twice and remove it again. `{this, [=] { ... }}` equals only its own copies.
///
/// The function may ignore the arguments, or take a class derived from the one argument, as a
/// listener does that wants its `KeyboardEvent`.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Base, class Result, class... Params>
    Callback(T* owner, Result (Base::*method)(Params...)) {
        using Method = decltype(method);
        static_assert(sizeof method <= sizeof(MethodBits) && std::is_trivially_copyable_v<Method>);
        auto state = makeState(asObject(owner), nullptr);
        state->isMethod = true;
        state->receiver = static_cast<Base*>(owner);
        state->methodCall = &callMethod<Base, Method, Params...>;
        std::memcpy(state->method.data(), &method, sizeof method);
        state_ = std::move(state);
    }

    template <class T, class Function>
    requires(!std::is_member_pointer_v<Function>) Callback(T* owner, Function function) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            state_ = makeState(asObject(owner), std::move(function));
        } else {
            state_ = makeState(asObject(owner), adapt(std::function(std::move(function))));
        }
    }

    void operator()(Args... args) const {
        if (!*this) {
            return;
        }
        // The call may overwrite this very callback or drop the last reference to its owner. A
        // method needs nothing of the state once its three words are copied out.
        if (const State& state = *state_; state.isMethod) {
            const auto call = state.methodCall;
            void* const receiver = state.receiver;
            const MethodBits method = state.method;
            const auto owner = state.owner->keepAlive();
            call(receiver, method, args...);
            return;
        }
        const auto state = state_;
        const auto owner = state->owner->keepAlive();
        state->function(args...);
    }

    /// False when empty or when the owner is gone.
    explicit operator bool() const { return state_ && state_->life->alive; }

    const Object* owner() const { return *this ? state_->owner : nullptr; }

    bool operator==(const Callback& other) const {
        if (state_ == other.state_) {
            return true;
        }
        return state_ && other.state_ && state_->life == other.state_->life && state_->isMethod &&
               other.state_->isMethod && state_->method == other.state_->method;
    }

private:
    using MethodBits = std::array<std::byte, 3 * sizeof(void*)>;

    using MethodCall = void (*)(void* receiver, const MethodBits& method, Args... args);

    // A call reads the fields in this order, and a method's call nothing past `method`.
    struct State {
        Object* owner = nullptr;
        Ref<Lifeline> life;
        bool isMethod = false;
        MethodCall methodCall = nullptr;
        void* receiver = nullptr;
        MethodBits method{};
        std::function<void(Args...)> function;
    };

    template <class Base, class Method, class... Params>
    static void callMethod(void* receiver, const MethodBits& bits, [[maybe_unused]] Args... args) {
        Method method;
        std::memcpy(&method, bits.data(), sizeof method);
        Base* const base = static_cast<Base*>(receiver);
        if constexpr (sizeof...(Params) == 0) {
            (base->*method)();
        } else {
            (base->*method)(convert<Params>(args)...);
        }
    }

    static Ref<State> makeState(Object* owner, std::function<void(Args...)> function) {
        auto state = std::make_shared<State>();
        state->owner = owner;
        state->life = owner->lifeline();
        state->function = std::move(function);
        return state;
    }

    template <class Result, class... Params>
    static auto adapt(std::function<Result(Params...)> function) {
        return [function = std::move(function)]([[maybe_unused]] Args... args) {
            if constexpr (sizeof...(Params) == 0) {
                function();
            } else {
                function(convert<Params>(args)...);
            }
        };
    }

    template <class To, class From>
    static To convert(From& value) {
        if constexpr (std::is_convertible_v<From&, To>) {
            return value;
        } else {
            return dynamic_cast<To>(value);
        }
    }

    Ref<const State> state_;
};

using Handler = Callback<>;

}  // namespace fuselo
