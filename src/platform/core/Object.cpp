/*
 * Tells weak handles of an object's end through a lifeline made on first request.
 */
#include "platform/core/Object.h"

namespace fuselo {

Object::~Object() {
    if (lifeline_) {
        lifeline_->alive = false;
    }
}

const Ref<Lifeline>& Object::lifeline() const {
    if (!lifeline_) {
        lifeline_ = std::make_shared<Lifeline>();
    }
    return lifeline_;
}

}  // namespace fuselo
