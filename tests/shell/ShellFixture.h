#pragma once

#include <gmock/gmock.h>

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/HeadlessHost.h"
#include "shell/Root.h"
#include "shell/localization/BrandingComponent.h"
#include "shell/localization/BrandingManager.h"
#include "shell/vexaSystemTool/VexaSetting.h"
#include "support/DebugLog.h"
#include "support/TemporaryFolder.h"

namespace fuselo {

using Answer = ServiceConditions::Answer;

/// A run whose data folder outlasts it, so that a test can start the program again.
struct ShellTest : testing::Test {
    ShellTest() { restart(); }

    void restart(const std::string& systemLanguage = "en-US", const std::string& subfolder = "") {
        log.reset();
        host.emplace(
            HeadlessOptions{.language = systemLanguage, .dataFolder = folder.path + subfolder});
        log.emplace();
    }

    static VexaGamesServices& services() { return VexaGamesServices::getInstance(); }

    /// Connects as the game does, without the rest of its start-up.
    void connect() {
        BrandingManager::getInstance();
        VexaSetting::instance().init(theStage(), "fuselo_6", false, Root::VEXA_ID(),
                                     &Root::LANGUAGE_PACKAGE());
        host->runFrames(1);
    }

    static std::string notice() {
        const auto field = theStage().find<TextField>("notice.text");
        return field ? field->text() : "";
    }

    TemporaryFolder folder;
    std::optional<HeadlessHost> host;
    std::optional<DebugLog> log;
};

}  // namespace fuselo
