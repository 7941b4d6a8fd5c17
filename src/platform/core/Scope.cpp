/*
 * Frees its objects newest first on destruction, or hands them to the run on release.
 */
#include "platform/core/Scope.h"

#include "platform/core/Runtime.h"

namespace fuselo {

Scope::~Scope() {
    while (!objects_.empty()) {
        objects_.pop_back();
    }
}

void Scope::release() {
    for (auto& object : std::exchange(objects_, {})) {
        freeAfterTurn(std::move(object));
    }
}

}  // namespace fuselo
