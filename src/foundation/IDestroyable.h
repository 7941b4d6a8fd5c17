#pragma once

namespace fuselo {

/// How the start-up template, the service wrappers, the widgets, the dress panels and the debug
/// console are taken down. Their owner calls `destroy` once and does not use them afterwards.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;

    /// Lets go of listeners, children and references. The object is not used afterwards.
    virtual void destroy() = 0;
};

}  // namespace fuselo
