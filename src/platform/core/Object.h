#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace fuselo {

template <class T>
using Ref = std::shared_ptr<T>;

/// Outlives an object and tells whether it is still there.
struct Lifeline {
    bool alive = true;
};

/// The base of everything that owns callbacks or is named by a weak handle. Once an object is
/// freed, its listeners, timers and tweens never fire again. It may live in a `Scope`, behind a
/// `Ref`, or as a plain member; only the first two are kept alive while their callback runs.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const Ref<Lifeline>& lifeline() const;

    /// A reference that holds the object for the moment; null when no `Ref` owns it.
    Ref<Object> keepAlive() { return weak_from_this().lock(); }

private:
    mutable Ref<Lifeline> lifeline_;
};

/// Marks a class whose set-up calls overridable methods, which a constructor cannot reach.
/// `create` and `Scope::make` call `init` once the whole object stands.
class TwoStep {
public:
    virtual ~TwoStep() = default;
    virtual void init() = 0;
};

template <class T>
void finishConstruction(T& object) {
    if constexpr (std::derived_from<T, TwoStep>) {
        static_cast<TwoStep&>(object).init();
    }
}

/// Makes a shared object: a display object, a texture or an armature.
template <class T, class... Args>
Ref<T> create(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    finishConstruction(*object);
    return object;
}

/// Another reference to a shared object. Not possible while its constructor runs.
template <class T>
Ref<T> share(T* object) {
    return object ? Ref<T>(object->shared_from_this(), object) : nullptr;
}

/// The `Object` behind a pointer, which may be a pointer to an interface.
template <class T>
Object* asObject(T* pointer) {
    if constexpr (std::derived_from<T, Object>) {
        return pointer;
    } else {
        return pointer ? &dynamic_cast<Object&>(*pointer) : nullptr;
    }
}

/// A pointer that turns null when its object is freed: what crosses from one scope to another.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object), life_(object ? asObject(object)->lifeline() : nullptr) {}
    Weak(const Ref<T>& object) : Weak(object.get()) {}

    T* get() const { return life_ && life_->alive ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Weak& other) const { return get() == other.get(); }

private:
    T* object_ = nullptr;
    Ref<Lifeline> life_;
};

}  // namespace fuselo
