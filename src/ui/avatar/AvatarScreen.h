#pragma once

#include "ui/utils/MenuButtons.h"

namespace fuselo {

/// A screen of the photo studio. It takes the shared puppet into its masked frame, at whatever size
/// the puppet has, and leaves it there for the next screen to take. Whoever makes it keeps it.
class AvatarScreen : public Object, public TwoStep, public IDestroyable {
public:
    AvatarScreen(std::string_view symbol, Container* parent, int robotId, int clothId, int hatId);

    void init() override;
    void destroy() override;

protected:
    virtual void initDis();
    virtual void initEvents() {}
    virtual void delEvents() { buttons.destroy(); }
    virtual void delDis();

    /// An action that sends the event on the screen's parent.
    Handler sendUp(std::string_view event);

    Container* pmc_;
    Ref<Clip> mc_;
    Ref<Clip> robotPanel_;
    Ref<Clip> robotsMc_;
    int robotId_;
    int clothId_;
    int hatId_;
    MenuButtons buttons;
};

}  // namespace fuselo
