/*
 * Creates the game layer inside the main layer, then readies storage and analytics under the
 * game's key. The key and the version display come from the current root, which must therefore
 * exist before `init` runs.
 */
#include "shell/Template/AbstractMainClass.h"

#include "foundation/utils/SharedObjectUtil.h"
#include "platform/controls/Meter.h"
#include "platform/core/Error.h"
#include "shell/Template/AbstractRootClass.h"
#include "shell/vexaSystemTool/GoogleEvent.h"
#include "shell/vexaSystemTool/VexaSetting.h"

namespace fuselo {
namespace {

AbstractRootClass& root() {
    if (!AbstractRootClass::instance()) {
        throw Error("the main class needs a root");
    }
    return *AbstractRootClass::instance();
}

}  // namespace

void AbstractMainClass::init() {
    // Tested here because within the constructor `typeid` would name this base class for
    // subclasses too.
    if (typeid(*this) == typeid(AbstractMainClass)) {
        throw ArgumentError("can't be constructed");
    }
    gameMc_ = create<Container>();
    gameMc_->setName("GameMc");
    mainMc_->addChild(gameMc_);
    // Comes last, so that an override finds the game layer in place.
    initGameSetting();
}

void AbstractMainClass::initGameSetting() {
    SharedObjectUtil::init(gameNameUnderline(), VexaSetting::instance().username());
    GoogleEvent::instance().init(gameNameUnderline(), root());
}

void AbstractMainClass::destroy() {
    // The main layer is null after the first call, so a repeated `destroy` is harmless.
    if (mainMc_) {
        mainMc_->removeChild(gameMc_);
    }
    gameMc_.reset();
    mainMc_.reset();
}

std::string AbstractMainClass::gameNameUnderline() const {
    return root().gameKey();
}

void AbstractMainClass::showVersion(std::string_view text) {
    root().showVersion(text);
}

void AbstractMainClass::hideVersion() {
    root().hideVersion();
}

void AbstractMainClass::showFPS() {
    mainMc_->addChild(create<Meter>());
}

}  // namespace fuselo
