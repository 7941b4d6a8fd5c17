#pragma once

#include <string_view>

#include "foundation/IDestroyable.h"
#include "platform/display/Container.h"

namespace fuselo {

/// A portal's splash before the game: an animation in the middle of the view for a fixed number of
/// frames, and then COMPLETE. Whoever builds it calls `check` once; without its art it ends then.
class PortalLogo : public EventDispatcher, public IDestroyable {
public:
    void check();
    void destroy() override;

protected:
    PortalLogo(Container& container, Point viewSize, std::string_view symbol, int lengthFrames);

    virtual void openPortalPage() = 0;

private:
    Ref<Clip> animation_;
    int framesLeft_ = 0;
};

class PelmoLogo : public PortalLogo {
public:
    static constexpr std::string_view ART_LOGO_ANIMATION = "ArtPelmoAnimation";
    static constexpr int ANIMATION_LENGHT = 240;

    PelmoLogo(Container& container, double width, double height)
        : PortalLogo(container, {width, height}, ART_LOGO_ANIMATION, ANIMATION_LENGHT) {}

private:
    void openPortalPage() override;
};

class VexaGamesChinaLogo : public PortalLogo {
public:
    VexaGamesChinaLogo(Container& container, double width, double height)
        : PortalLogo(container, {width, height}, ART_LOGO_ANIMATION, ANIMATION_LENGHT) {}

private:
    static constexpr std::string_view ART_LOGO_ANIMATION = "ArtChinaLogoAnimation";
    static constexpr int ANIMATION_LENGHT = 120;

    void openPortalPage() override;
};

}  // namespace fuselo
