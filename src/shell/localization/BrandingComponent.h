#pragma once

#include "platform/display/Clip.h"

namespace fuselo {

/// A symbol of the art that fills itself from the branding kit. Its `init` runs once, when the kit
/// is ready and the clip is on the stage; without the kit it stays as it was drawn.
class BrandingComponent : public Clip {
protected:
    void symbolBuilt() override;
    virtual void init();

private:
    void onBrandingReady();
    void onAddedToStageHandler();
};

class NewLogo : public BrandingComponent {
    void init() override;
};

/// The language selector, which opens towards the middle of the view.
class NewCountriesBox : public BrandingComponent {
    void init() override;
};

class NewCopyRight : public BrandingComponent {
    void init() override;
};

class NewMoreGamesButton : public BrandingComponent {
    void symbolBuilt() override;
    void init() override;
};

/// Lets the library build the symbols of these classes, of the text clips and of `Lumba`.
void bindBrandingClasses();

}  // namespace fuselo
