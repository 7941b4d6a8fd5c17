#pragma once

namespace fuselo {

class IDestroyable {
public:
    virtual ~IDestroyable() = default;

    /// Lets go of listeners, children and references. The object is not used afterwards.
    virtual void destroy() = 0;
};

}  // namespace fuselo
