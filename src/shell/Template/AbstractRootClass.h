#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/IDestroyable.h"
#include "platform/display/Clip.h"
#include "shell/Versions.h"

namespace fuselo {

class AbstractLoadingClass;
class AbstractMainClass;
class LanguagePack;
class PortalLogo;
class TextLoader;

/// The three-frame start-up, which begins when the root is put on the stage. Frame 1 connects to
/// the services and shows a bare percentage. Frame 2 shows the loading screen until all is loaded
/// and the services have answered. Frame 3 plays the portal's splash, if it has one, and builds the
/// main class. The loading screen and the main class are found by name in the `ClassRegistry`.
class AbstractRootClass : public Clip, public IDestroyable, public TwoStep {
public:
    using Constants = std::map<std::string, std::variant<bool, double, std::string>, std::less<>>;

    static constexpr std::string_view VERSION = framework_internal::VERSION;

    /// Null before there is a root, and after its `destroy`.
    static AbstractRootClass* instance();

    /// The name as a key: "Fuselo 6" gives "fuselo_6".
    static std::string cutGameName(std::string_view name, std::string_view separator = "_",
                                   bool capitalise = false);

    /// Throws an `ArgumentError` that names the first constant that is missing or of a wrong kind.
    void init() override;
    void destroy() override;

    /// The cut name of this game.
    std::string gameKey() const { return cutGameName(text("GAME_NAME")); }

    void showVersion(std::string_view text);
    void hideVersion();

protected:
    /// What the concrete root says about its game.
    virtual Constants constants() const { return {}; }
    virtual const LanguagePack* languagePackage() const { return nullptr; }

    // The steps, in the order in which they run.
    virtual void initRootSetting();
    virtual void initLoadSetting();
    virtual void script0() {}
    virtual void initSettingBeforeLoading();
    virtual void initVexaSettings();
    virtual void realLoaderLoadingFinish();
    virtual void script1() {}
    virtual void loadingFinish();
    virtual void script2() {}
    virtual void logoAnimationComplete();
    virtual void initMainClass();

    virtual void delTextLoader();
    virtual void delRealLoadingUI();
    virtual void delLogoAnimation();
    virtual void delMainClass();

private:
    void checkConstants() const;
    int integer(std::string_view name) const;
    std::string text(std::string_view name) const;
    bool isDebug() const;

    void enterFrame1();
    void enterFrame2();
    void enterFrame3();
    void poll();
    void traceStatus();
    void stopWatchingTheLoader();
    Ref<Object> build(std::string_view constant, std::string_view role) const;

    Constants constants_;
    Ref<Container> mainMc_;
    Ref<Container> versionMc_;
    Ref<TextLoader> textLoaderUI_;
    Ref<AbstractLoadingClass> realLoaderUI_;
    Ref<PortalLogo> logoAnimation_;
    Ref<AbstractMainClass> game_;
    int pollsSinceTrace_ = 0;
    bool loadingComplete_ = false;
};

}  // namespace fuselo
