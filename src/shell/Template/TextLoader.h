#pragma once

#include "foundation/IDestroyable.h"
#include "platform/display/Container.h"
#include "platform/display/TextField.h"
#include "shell/Versions.h"

namespace fuselo {

/// The bare percentage in the middle of the view, shown until the loading screen's art is there.
class TextLoader : public IDestroyable {
public:
    static constexpr std::string_view VERSION = framework_internal::VERSION;

    TextLoader(Container& container, double width, double height);

    void update();
    void destroy() override { field_->removeFromParent(); }

private:
    Ref<TextField> field_ = create<TextField>();
    Point viewSize_;
};

}  // namespace fuselo
