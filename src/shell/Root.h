#pragma once

#include <string>

#include "foundation/RootConstants.h"
#include "shell/LocalizationPack.h"
#include "shell/Template/AbstractRootClass.h"

namespace fuselo {

/// The root of this game's display list, and the home of its constants.
class Root : public AbstractRootClass, public RootConstants {
public:
    /// The game's id at the publisher's services.
    static const std::string& VEXA_ID();
    static const LocalizationPack& LANGUAGE_PACKAGE();

    void init() override;

protected:
    Constants constants() const override;
    const LanguagePack* languagePackage() const override { return &LANGUAGE_PACKAGE(); }

    void script0() override;
    void script1() override;
    void script2() override;

    /// This game has no portal of its own to set up.
    void initSettingBeforeLoading() override {}
    void initVexaSettings() override;
    void loadingFinish() override;
};

}  // namespace fuselo
