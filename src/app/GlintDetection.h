#pragma once

#include "platform/core/Callback.h"

namespace fuselo {

/// Finds out whether there is a hardware GPU, and tells the callback once, in a later turn.
class GlintDetection : public Object {
public:
    explicit GlintDetection(Callback<bool> callback);

private:
    void probe();

    Callback<bool> callback_;
};

}  // namespace fuselo
