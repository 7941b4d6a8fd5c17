#pragma once

#include <vector>

#include "platform/display/Clip.h"
#include "shell/Template/AbstractLoadingClass.h"

namespace fuselo {

class Button;

/// Shows how far the start-up has come. The start-up decides when it ends.
class UILoading : public AbstractLoadingClass {
public:
    explicit UILoading(const Ref<Container>& container);

    void destroy() override;

private:
    void addSeedingLink(int edition);
    void enterFrameHandler();

    Ref<Clip> mc_;
    Ref<Clip> processBarMc_;
    std::vector<Ref<Button>> links_;
};

}  // namespace fuselo
