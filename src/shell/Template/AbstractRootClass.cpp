/*
 * Takes a game from its constants to its main class along a timeline of three frames. Once the
 * root is on the stage, frame 1 shows a text loader and starts loading. `poll` then watches
 * progress and moves to frame 2, which builds the loading screen, and to frame 3, which shows a
 * portal's logo if there is one and builds the main class. Each stage destroys its own screen
 * before the next begins, and `destroy` can end the sequence at whatever stage it has reached.
 */
#include "shell/Template/AbstractRootClass.h"

#include <array>
#include <cmath>

#include "foundation/Trace.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/host/LoaderInfo.h"
#include "shell/GameSetting.h"
#include "shell/Template/AbstractLoadingClass.h"
#include "shell/Template/AbstractMainClass.h"
#include "shell/Template/ClassRegistry.h"
#include "shell/Template/PortalLogo.h"
#include "shell/Template/TextLoader.h"
#include "shell/localization/GameInfo.h"
#include "shell/utils/RuntimeVersionCheck.h"
#include "shell/vexaSystemTool/Award_HighScore.h"
#include "shell/vexaSystemTool/VexaSetting.h"

namespace fuselo {
namespace {

// Held weakly, so being the current root does not keep it alive.
struct CurrentRoot {
    Weak<AbstractRootClass> root;
};

struct RequiredConstant {
    std::string_view kind;
    std::string_view name;
};

constexpr std::array<RequiredConstant, 9> REQUIRED_CONSTANTS{{{"Int", "GAME_FRAMERATE"},
                                                              {"String", "GAME_NAME"},
                                                              {"Int", "STAGE_WIGHT"},
                                                              {"Int", "STAGE_HEIGHT"},
                                                              {"String", "PORTAL_TYPE"},
                                                              {"String", "LOADING_CLASS_NAME"},
                                                              {"String", "GAME_CLASS_NAME"},
                                                              {"String", "VERSION_NUM"},
                                                              {"Boolean", "__debug__"}}};

std::string_view kindOf(const AbstractRootClass::Constants::mapped_type& value) {
    if (const double* number = std::get_if<double>(&value)) {
        // Numbers are stored as `double`, so the kind is judged by value: 30 is an "Int", while
        // 29.97 is a "Number" and would fail as `GAME_FRAMERATE`.
        return std::trunc(*number) == *number ? "Int" : "Number";
    }
    return std::holds_alternative<bool>(value) ? "Boolean" : "String";
}

template <class T>
void destroyAndForget(Ref<T>& part) {
    // Clears the member first, so code that runs during `destroy` sees no part, and a second call
    // does nothing.
    if (const Ref<T> old = std::exchange(part, nullptr)) {
        old->destroy();
    }
}

}  // namespace

AbstractRootClass* AbstractRootClass::instance() {
    return perRun<CurrentRoot>().root.get();
}

std::string AbstractRootClass::cutGameName(std::string_view name, std::string_view separator,
                                           bool capitalise) {
    std::string key;
    bool startsPiece = true;
    for (const char letter : toLower(std::string(name))) {
        // Each dividing character becomes one separator, so two spaces give two. "My|Game 2" with
        // separator "-" becomes "My-Game-2" when capitalised and "my-game-2" otherwise.
        const bool divides = std::string_view("-| _").find(letter) != std::string_view::npos;
        if (divides) {
            key += separator;
        } else {
            key += startsPiece && capitalise ? toUpper({letter}) : std::string{letter};
        }
        startsPiece = divides;
    }
    return key;
}

void AbstractRootClass::init() {
    if (typeid(*this) == typeid(AbstractRootClass)) {
        throw ArgumentError("can't be constructed");
    }
    initRootSetting();
    const auto start = [this] {
        // Drops the listener before going on, so that adding the root to a stage again does not
        // start the loading twice.
        removeEventListenersOf(this);
        initLoadSetting();
    };
    addEventListener(Event::ADDED_TO_STAGE, {this, start});
}

void AbstractRootClass::initRootSetting() {
    stop();
    perRun<CurrentRoot>().root = this;
    // Must be filled and checked before the reads of the debug flag and stage size below.
    constants_ = constants();
    checkConstants();

    mainMc_ = create<Container>();
    mainMc_->setName("__mainMc");
    addChild(mainMc_);
    // In debug mode the layer stays unclipped, so what lies outside the stage area can be seen.
    if (!isDebug()) {
        mainMc_->setClipRect(Rect{0, 0, static_cast<double>(integer("STAGE_WIGHT")),
                                  static_cast<double>(integer("STAGE_HEIGHT"))});
    }
    RuntimeVersionCheck::checkVersion();
    HideConsole() = std::vector<std::string>{"|MLC|"};
}

void AbstractRootClass::checkConstants() const {
    for (const auto& [kind, name] : REQUIRED_CONSTANTS) {
        const auto found = constants_.find(name);
        // A missing constant and one of the wrong kind give the same error. Passing this check is
        // what lets `integer` and `isDebug` read required constants without tests of their own.
        if (found == constants_.end() || kindOf(found->second) != kind) {
            throw ArgumentError(concat("Class Root need static const ", kind, " '", name, "'"));
        }
    }
}

int AbstractRootClass::integer(std::string_view name) const {
    // The name must be one of the required "Int" constants; an absent one would dereference the
    // end iterator.
    return static_cast<int>(std::get<double>(constants_.find(name)->second));
}

std::string AbstractRootClass::text(std::string_view name) const {
    const auto found = constants_.find(name);
    const auto* value =
        found == constants_.end() ? nullptr : std::get_if<std::string>(&found->second);
    // Unlike `integer`, this accepts an absent name and gives an empty string, as `VEXA_ID` is not
    // among the required constants.
    return value ? *value : std::string();
}

bool AbstractRootClass::isDebug() const {
    return std::get<bool>(constants_.at("__debug__"));
}

void AbstractRootClass::initLoadSetting() {
    // Needs the stage, which is why this step waits for `ADDED_TO_STAGE`.
    stage()->setFrameRate(integer("GAME_FRAMERATE"));
    setTotalFrames(theLoaderInfo().totalFrames);
    stop();
    // Frames 2 and 3 get their scripts before `poll` can jump to them; the work of frame 1 is
    // called directly.
    setFrameScript(2, {this, &AbstractRootClass::enterFrame2});
    setFrameScript(3, {this, &AbstractRootClass::enterFrame3});
    enterFrame1();
}

void AbstractRootClass::enterFrame1() {
    script0();
    initSettingBeforeLoading();
    initVexaSettings();
    textLoaderUI_ = create<TextLoader>(*mainMc_, integer("STAGE_WIGHT"), integer("STAGE_HEIGHT"));

    if (totalFrames() < 2) {
        throw ArgumentError("this.totalFrames<2");
    }
    // Listens before `start`, so that a completion reported during that call is not missed.
    theLoaderInfo().addEventListener(Event::COMPLETE, {this, [this] { loadingComplete_ = true; }});
    theLoaderInfo().start();
    addEventListener(Event::ENTER_FRAME, {this, &AbstractRootClass::poll});
}

void AbstractRootClass::initSettingBeforeLoading() {
    // The result can be dropped because the setting registers itself as the current one. With no
    // page name given, it derives one from the game's key.
    create<GameSetting>(this, false, text("PORTAL_TYPE"), gameKey(), std::nullopt,
                        integer("STAGE_WIGHT"), integer("STAGE_HEIGHT"));
}

void AbstractRootClass::initVexaSettings() {
    VexaSetting::instance().init(*this, gameKey(), isDebug(), text("VEXA_ID"), languagePackage());
}

void AbstractRootClass::poll() {
    const int framesLoaded = theLoaderInfo().framesLoaded();
    // Either sign is enough: the loader's completion event or a full count of frames.
    const bool allLoaded = loadingComplete_ || framesLoaded == totalFrames();
    if (framesLoaded == 1 && textLoaderUI_) {
        textLoaderUI_->update();
    }
    // The loading screen needs only frame 2, so it can appear while the rest still loads. The test
    // below reads the current frame afresh, so one poll can make both moves when everything is
    // already loaded.
    if (currentFrame() == 1 && (framesLoaded >= 2 || allLoaded)) {
        realLoaderLoadingFinish();
    }
    // Loading alone is not enough to leave frame 2; the services must have finished as well.
    if (currentFrame() == 2 && allLoaded && Award_HighScore::initializedFinish()) {
        stopWatchingTheLoader();
        loadingFinish();
    }
    // Traces about once a second: at 30 frames a second the counter passes 30 on every 31st poll.
    if (pollsSinceTrace_ > theStage().frameRate()) {
        pollsSinceTrace_ = 0;
        traceStatus();
    }
    ++pollsSinceTrace_;
}

void AbstractRootClass::traceStatus() {
    Trace("||MFW||", "frame", currentFrame(), "frames loaded", theLoaderInfo().framesLoaded(),
          "load complete", loadingComplete_, "services finished",
          Award_HighScore::initializedFinish());
}

void AbstractRootClass::stopWatchingTheLoader() {
    removeEventListener(Event::ENTER_FRAME, {this, &AbstractRootClass::poll});
    theLoaderInfo().removeEventListenersOf(this);
}

void AbstractRootClass::realLoaderLoadingFinish() {
    // The text loader goes first, as the jump to frame 2 brings up the loading screen in its
    // place.
    delTextLoader();
    gotoAndStop(2);
}

void AbstractRootClass::enterFrame2() {
    script1();
    realLoaderUI_ =
        std::dynamic_pointer_cast<AbstractLoadingClass>(build("LOADING_CLASS_NAME", "Loading"));
    // The cast gives null when the named class exists but does not derive from
    // `AbstractLoadingClass`.
    if (!realLoaderUI_) {
        throw ArgumentError("the Loading Class mush extends Class AbstractLoadingClass");
    }
}

void AbstractRootClass::loadingFinish() {
    delRealLoadingUI();
    gotoAndStop(3);
}

void AbstractRootClass::enterFrame3() {
    script2();
    const int width = integer("STAGE_WIGHT");
    const int height = integer("STAGE_HEIGHT");
    if (GameInfo::portal == PortalType::PORTAL_TYPE_CHINA) {
        logoAnimation_ = create<VexaGamesChinaLogo>(*mainMc_, width, height);
    } else if (GameInfo::portal == PortalType::PORTAL_TYPE_PELMO) {
        logoAnimation_ = create<PelmoLogo>(*mainMc_, width, height);
    } else {
        // Every other portal has no logo, so the game begins at once.
        initMainClass();
        return;
    }
    // The extra reference keeps the logo alive if `check` reports completion at once, since the
    // handler then clears the member. The listener is added before `check` for the same reason.
    const Ref<PortalLogo> logo = logoAnimation_;
    logo->addEventListener(Event::COMPLETE, {this, &AbstractRootClass::logoAnimationComplete});
    logo->check();
}

void AbstractRootClass::logoAnimationComplete() {
    delLogoAnimation();
    initMainClass();
}

void AbstractRootClass::initMainClass() {
    game_ = std::dynamic_pointer_cast<AbstractMainClass>(build("GAME_CLASS_NAME", "Main"));
    if (!game_) {
        throw ArgumentError("the Main Class mush extends Class AbstractMainClass");
    }
}

Ref<Object> AbstractRootClass::build(std::string_view constant, std::string_view role) const {
    const ClassRegistry::Maker make = ClassRegistry::find(text(constant));
    // An absent or empty constant ends here too, unless a class is registered under the empty
    // name.
    if (!make) {
        throw ArgumentError(concat("can`t found the ", role, " Class ", text(constant)));
    }
    return make(mainMc_);
}

void AbstractRootClass::delTextLoader() {
    destroyAndForget(textLoaderUI_);
}

void AbstractRootClass::delRealLoadingUI() {
    destroyAndForget(realLoaderUI_);
}

void AbstractRootClass::delLogoAnimation() {
    destroyAndForget(logoAnimation_);
}

void AbstractRootClass::delMainClass() {
    destroyAndForget(game_);
}

void AbstractRootClass::destroy() {
    // Listeners go first, so that no event moves the timeline while its parts are taken down.
    // Parts not yet made, or already gone, are skipped.
    removeEventListenersOf(this);
    stopWatchingTheLoader();
    delMainClass();
    delLogoAnimation();
    delRealLoadingUI();
    delTextLoader();
    removeChild(mainMc_);
    // A newer root may have taken over by now, and its registration must stay.
    if (instance() == this) {
        perRun<CurrentRoot>().root = nullptr;
    }
}

void AbstractRootClass::showVersion(std::string_view text) {
    // Built on the first call and reused afterwards, since `hideVersion` only hides it. It hangs
    // on the root, outside the main layer, so that layer's clipping does not cut it.
    if (!versionMc_) {
        const auto field = create<TextField>();
        field->setName("versionText");
        field->setFormat({.font = "_sans", .size = 12});
        field->setSize(200, 50);
        versionMc_ = create<Container>();
        versionMc_->setName("VersionMc");
        versionMc_->setMouseEnabled(false);
        versionMc_->setMouseChildren(false);
        versionMc_->addChild(field);
        addChild(versionMc_);
    }
    versionMc_->setVisible(true);
    versionMc_->field("versionText")->setText(text);
}

void AbstractRootClass::hideVersion() {
    if (versionMc_) {
        versionMc_->setVisible(false);
    }
}

}  // namespace fuselo
