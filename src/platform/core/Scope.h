#pragma once

#include <vector>

#include "platform/core/Object.h"

namespace fuselo {

/// Owns the game objects of one level, one game or one run. Nothing in it is freed before the whole
/// scope is, so plain pointers between its objects stay good, also after their `dispose`.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

    /// Constructs an object, takes it over and, for a `TwoStep` class, calls its `init`.
    template <class T, class... Args>
    T* make(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        objects_.push_back(object);
        finishConstruction(*object);
        return object.get();
    }

    /// Empties the scope. Its objects are freed when the present turn of the loop has ended.
    void release();

    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref<Object>> objects_;
};

}  // namespace fuselo
