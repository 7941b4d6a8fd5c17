#pragma once

namespace fuselo {

/// Marks what can own a bomb. Only a robot earns points by it.
class IBombAdder {
public:
    virtual ~IBombAdder() = default;
};

}  // namespace fuselo
