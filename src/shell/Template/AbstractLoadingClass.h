#pragma once

#include "foundation/IDestroyable.h"
#include "platform/core/Error.h"
#include "platform/display/Container.h"
#include "shell/Versions.h"

namespace fuselo {

/// The base of the screen that shows `theLoaderInfo` at work. A subclass is built from the main
/// layer, puts its art there, and takes it away again in its own `destroy`.
class AbstractLoadingClass : public Object, public IDestroyable, public TwoStep {
public:
    static constexpr std::string_view VERSION = framework_internal::VERSION;

    explicit AbstractLoadingClass(const Ref<Container>& /*container*/) {}

    void init() override {
        if (typeid(*this) == typeid(AbstractLoadingClass)) {
            throw ArgumentError("can't be constructed");
        }
    }

    void destroy() override { throw ArgumentError("function destroy must be override"); }
};

}  // namespace fuselo
