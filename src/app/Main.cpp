/*
 * Sets the game up in init and then reacts to three events: a resize refits the view, the answer
 * of the GPU probe picks the renderer, and the end of XML loading opens the first screen. The
 * current Main is held weakly for the run, so instance() gives null again once the object is gone.
 */
#include "app/Main.h"

#include <algorithm>

#include "app/GlintDetection.h"
#include "foundation/GameConfig.h"
#include "foundation/data/Cookie.h"
#include "foundation/data/UIEventNames.h"
#include "foundation/devkit/TC.h"
#include "foundation/utils/XmlManager.h"
#include "platform/core/Files.h"
#include "platform/display/Stage.h"
#include "shell/Root.h"
#include "shell/utils/AwardSender.h"
#include "ui/NorvoScreen.h"
#include "ui/UIManager.h"

namespace fuselo {
namespace {

struct CurrentMain {
    Weak<Main> main;
};

}  // namespace

Main* Main::instance() {
    return perRun<CurrentMain>().main.get();
}

void Main::init() {
    perRun<CurrentMain>().main = this;
    AbstractMainClass::init();
    TC::InitTC(mainMc(), Root::STAGE_WIGHT, Root::STAGE_HEIGHT);
    if (Root::_debug_) {
        showVersion(Root::VERSION_NUM);
    }

    // A window manager may have resized the window while the game was loading.
    fitToStage();
    theStage().addEventListener(Event::RESIZE, {this, &Main::fitToStage});
    detection_ = create<GlintDetection>(Callback<bool>{this, &Main::chooseRenderer});

    Cookie::instance().init();
    Cookie::instance().onAllScenesPlayed = {this, &AwardSender::sendAward4};

    XmlManager::baseUrl(assetPath());
    xmlManager = create<XmlManager>();
    // Listening before setGameData starts means that a load which finishes at once is not missed.
    xmlManager->addEventListener(UIEventNames::XML_LOADING_COMPLETE, {this, &Main::openScreens});
    xmlManager->setGameData();
}

void Main::destroy() {
    theStage().removeEventListenersOf(this);
    AbstractMainClass::destroy();
}

// Takes the smaller of the two ratios, so that the whole picture fits, and centres it sideways
// only. A window twice as wide as the design and equally high gives a scale of 1 and an offset of
// half the design's width.
void Main::fitToStage() {
    const double width = theStage().stageWidth();
    const double height = theStage().stageHeight();
    scale = std::min(width / Root::STAGE_WIGHT, height / Root::STAGE_HEIGHT);
    mainMCOffset = static_cast<int>((width - Root::STAGE_WIGHT * scale) / 2);
    mainMc()->setScale(scale);
    mainMc()->setX(mainMCOffset);
}

void Main::chooseRenderer(bool hasHardware) {
    if (hasHardware) {
        GameConfig::RENDER_MODE = RenderMode::GLINT;
    } else {
        GameConfig::RENDER_MODE = RenderMode::NATIVE;
        GameConfig::ASSET_SCALE = 1;
    }
}

void Main::openScreens() {
    // Dropping the listener first keeps a second completion event from building another UIManager.
    xmlManager->removeEventListenersOf(this);
    GameConfig::STAGE = &theStage();
    uiManager_ = create<UIManager>(theStage(), gameMc().get());
    AbstractUI::open<NorvoScreen>(uiManager_->uiContainer(), uiManager_->soundManager());
}

}  // namespace fuselo
