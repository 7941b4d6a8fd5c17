#pragma once

#include "foundation/IDestroyable.h"
#include "platform/display/Clip.h"

namespace fuselo {

class SoundManger;

/// The burst over an item that has just been bought. Its parent holds it, and it removes itself.
class UnlockAnimaPanel : public Container, public TwoStep, public IDestroyable {
public:
    UnlockAnimaPanel(Container* parent, SoundManger& sound) : pmc_(parent), sound_(sound) {}

    void init() override;
    void destroy() override;

private:
    Container* pmc_;
    SoundManger& sound_;
    Ref<Clip> mc_;
};

}  // namespace fuselo
