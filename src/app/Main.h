#pragma once

#include "foundation/MainPlacement.h"
#include "shell/Template/AbstractMainClass.h"

namespace fuselo {

class GlintDetection;
class UIManager;
class XmlManager;

/// The game's main class. It keeps the view fitted to the window, chooses the renderer, loads the
/// save data and the game's documents, and then hands over to the screens.
class Main : public AbstractMainClass, public MainPlacement {
public:
    /// Null until start-up has reached its last frame.
    static Main* instance();

    using AbstractMainClass::AbstractMainClass;

    void init() override;
    void destroy() override;

    Ref<XmlManager> xmlManager;

private:
    void fitToStage();
    void chooseRenderer(bool hasHardware);
    void openScreens();

    Ref<GlintDetection> detection_;
    Ref<UIManager> uiManager_;
};

}  // namespace fuselo
