/*
 * Starts the whole game without a window and checks what start-up settles: the scale and place of
 * the view, the renderer, the language and what is kept of a broken save. Apart from the test of
 * the probe itself, the tests build a Driver, run it until the main menu shows and then read the
 * stage, the settings or the stores. Those about saved data point the Driver at a temporary folder
 * that they can fill or reuse.
 */
#include <gmock/gmock.h>

#include "app/GlintDetection.h"
#include "app/Main.h"
#include "drive/Driver.h"
#include "foundation/GameConfig.h"
#include "foundation/data/Cookie.h"
#include "foundation/data/GameStage.h"
#include "platform/core/Files.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/services/VexaGamesServices.h"
#include "platform/storage/Storage.h"
#include "shell/Root.h"
#include "support/TemporaryFolder.h"

namespace fuselo {
namespace {

constexpr std::string_view MAIN_MENU = "Art_UI_MainScreen";

/// The text of the first field of that name, or the empty text.
std::string labelText(std::string_view id, const Container& container = theStage()) {
    for (const auto& child : container.children()) {
        if (child->name() == id) {
            // The cast to a reference throws if the child of that name is no TextField, so a wrong
            // name fails the test loudly.
            return dynamic_cast<TextField&>(*child).text();
        }
        if (const auto* inner = dynamic_cast<Container*>(child.get())) {
            // An empty answer counts as not found, and the search goes on with the next sibling.
            if (std::string text = labelText(id, *inner); !text.empty()) {
                return text;
            }
        }
    }
    return {};
}

TEST(Main, CentresTheViewAcrossTheWindowAndKeepsItAtTheTop) {
    drive::Driver driver;
    theStage().resize(1400, 1020);
    driver.until(MAIN_MENU);
    EXPECT_EQ(Main::scale, 2) << "a resize during loading was missed";

    const auto layer = Root::instance()->child("__mainMc");
    // The rows fit a view of 700 by 510: the scale is the smaller of width / 700 and height / 510,
    // and the offset is half the width left over. For 840 by 540 the scale is 540 / 510, the view
    // is about 741 wide, and (840 - 741) / 2 gives 49 without the fraction.
    for (const auto& [width, height, scale, offset] : {std::tuple{350, 255, 0.5, 0},
                                                       {900, 510, 1, 100},
                                                       {700, 900, 1, 0},
                                                       {840, 540, 540.0 / 510, 49}}) {
        theStage().resize(width, height);
        EXPECT_EQ(Main::mainMCOffset, offset);
        EXPECT_EQ(layer->matrix(), (Matrix{scale, 0, 0, scale, static_cast<double>(offset), 0}));
    }
}

TEST(Main, ChoosesTheRendererByTheProbe) {
    for (const bool gpu : {false, true}) {
        drive::Driver driver({.gpu = gpu});
        driver.until(MAIN_MENU);
        EXPECT_EQ(GameConfig::RENDER_MODE, gpu ? "glint" : "native");
        EXPECT_EQ(GameConfig::ASSET_SCALE, gpu ? 2 : 1);
    }
}

TEST(GlintDetection, TakesNeitherASoftwareDriverNorNoneForHardware) {
    struct ProbedHost : HeadlessHost {
        std::optional<std::string> probeGpu() override { return driver; }
        std::optional<std::string> driver;
    } host;
    std::vector<bool> answers;
    // The empty optional is a host that reports no driver at all.
    for (const auto& driver : {std::optional<std::string>(), {"llvmpipe (SoftWare)"}, {"Card 9"}}) {
        host.driver = driver;
        const GlintDetection detection({wholeRun(), [&](bool found) { answers.push_back(found); }});
        host.runFrames(2);
    }
    // One answer for each driver, in their order; a detection that answered twice or not at all
    // would change the count.
    EXPECT_THAT(answers, testing::ElementsAre(false, false, true));
}

TEST(Main, ReachesAnEnglishMenuAndAMatchWithoutTheServices) {
    drive::Driver driver({.language = "de-DE"});
    VexaGamesServices::getInstance().conditions.connection = ServiceConditions::Answer::Failure;
    driver.until(MAIN_MENU);
    // The same system language gives a German text in the next test, so the English one shows the
    // fallback.
    EXPECT_EQ(labelText("translation_52"), "HOW TO PLAY");
    EXPECT_NO_THROW(driver.match({}));
}

TEST(Main, SpeaksTheSystemsLanguageUntilAnotherIsChosenFromTheMenu) {
    const TemporaryFolder folder;
    const HeadlessOptions options{.language = "de-DE", .dataFolder = folder.path};
    {
        drive::Driver driver(options, Point{1400, 1020});
        driver.until(MAIN_MENU);
        EXPECT_EQ(labelText("translation_52"), "ANLEITUNG");
        driver.click("BrandLanguageSelect");
        driver.click("ru-RU");
        EXPECT_EQ(labelText("translation_52"), "КАК ИГРАТЬ");
    }
    // These options still ask for German, so the Russian text can only come from what the first
    // run left in the folder. The block above ended that run first.
    drive::Driver driver(options);
    driver.until(MAIN_MENU);
    EXPECT_EQ(labelText("translation_52"), "КАК ИГРАТЬ");
}

TEST(Main, StartsFromASaveThatWasCutOffAndAwardsTheNinthArena) {
    const TemporaryFolder folder;
    // The text breaks off inside a key, and soundEnable holds a list instead of a switch. The
    // stars and the first hat stand complete before the break and must survive.
    writeFileSafely(folder.path + "/VexaGames_fuselo_6_Fuselo_6_Avatar_0.05.json",
                    R"({"star": 4321, "soundEnable": [], "avatar": {"robot2": {"hat1": true, "ha)");
    drive::Driver driver({.dataFolder = folder.path});
    driver.until(MAIN_MENU);
    EXPECT_EQ(driver.state().stars, 4321);
    EXPECT_TRUE(Cookie::instance().isHatEnable(2, 1));

    // The arenas are only reported as played, none is won, and that has to be enough for the
    // award.
    for (const std::string_view arena : GameStage::PLAYABLE) {
        Cookie::instance().playedNewScene(arena);
    }
    const StoreValue& awards = VexaGamesServices::getInstance().store().data.get("awards");
    EXPECT_EQ(awards.get("award4").integer(), 1);
}

}  // namespace
}  // namespace fuselo
