/*
 * Starts the game's root on the stage with a small loading screen and game registered under its
 * class names, then runs frames and checks how far it came. Both classes add letters to the run's
 * Story, so its text shows the order of events: a full start reads "LlM". The tests vary the
 * content to load, the services' answer, the root's constants and the portal, and also end a start
 * halfway. restart() must come before another start in the same test, as it begins a new story.
 */
#include "ShellFixture.h"
#include "platform/host/LoaderInfo.h"
#include "shell/Template/AbstractLoadingClass.h"
#include "shell/Template/AbstractMainClass.h"
#include "shell/Template/ClassRegistry.h"
#include "shell/Template/TextLoader.h"
#include "shell/utils/RuntimeVersionCheck.h"
#include "support/Gestures.h"

namespace fuselo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The letters of what has been built and destroyed, in order.
struct Story {
    // "L" is a loading screen built, "l" the same screen destroyed and "M" a game initialized.
    std::string text;
};

struct Screen : AbstractLoadingClass {
    explicit Screen(const Ref<Container>& layer) : AbstractLoadingClass(layer) {
        perRun<Story>().text += "L";
    }
    void destroy() override { perRun<Story>().text += "l"; }
};

// Makes showFPS callable here and writes its letter only after the base class's init has returned,
// so an "M" also means that this did not throw.
struct Game : AbstractMainClass {
    using AbstractMainClass::AbstractMainClass;
    using AbstractMainClass::showFPS;

    void init() override {
        AbstractMainClass::init();
        perRun<Story>().text += "M";
        showFPS();
    }
};

/// Another game on the template: this one's constants with changes, and its portal set up.
struct OtherRoot : Root {
    explicit OtherRoot(Constants changes) : changes(std::move(changes)) {}

    Constants constants() const override {
        // merge() adds only keys that are not there yet, so starting from the changes lets them
        // win. The other way round, a changed PORTAL_TYPE would be dropped in favour of Root's
        // own.
        Constants all = changes;
        all.merge(Root::constants());
        return all;
    }
    // Root leaves out the template's set-up of the portal, which this game wants.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    void initSettingBeforeLoading() override { AbstractRootClass::initSettingBeforeLoading(); }

    Constants changes;
};

struct StartUpTest : ShellTest {
    // The default argument is evaluated on each call, so each start without an argument gets a new
    // root. The classes are registered before the root goes on the stage, because the start-up
    // looks them up by name.
    static Ref<Root> start(const Ref<Root>& root = create<Root>()) {
        ClassRegistry::add<Screen>(Root::LOADING_CLASS_NAME);
        ClassRegistry::add<Game>(Root::GAME_CLASS_NAME);
        theStage().addChild(root);
        return root;
    }

    static const std::string& story() { return perRun<Story>().text; }
};

TEST_F(StartUpTest, GoesThroughItsFramesAsTheContentArrives) {
    constexpr std::size_t A_FRAMES_WORTH = 1'000'000;
    theLoaderInfo().add(3, A_FRAMES_WORTH, [] {});
    // Frame 2's content arrives before frame 3's, though it was added later. After one frame
    // 1,999,999 of 3,999,999 is in, which is just under a half and must show as 49%, so the figure
    // is cut and not rounded.
    theLoaderInfo().add(2, 2 * A_FRAMES_WORTH - 1, [] {});
    theLoaderInfo().add(2, A_FRAMES_WORTH, [] {});
    const auto root = start();
    const auto layer = root->find<Container>("__mainMc");
    EXPECT_EQ(layer->clipRect(), (Rect{0, 0, 700, 510}));

    host->runFrames(1);
    // This reference keeps the field alive after the layer drops it, so its missing parent can be
    // checked below.
    const auto percentage = layer->childAs<TextField>(0);
    EXPECT_EQ(percentage->text(), "Loading... 49%");
    EXPECT_NEAR(percentage->getBounds(layer).center().x, 350, 0.01);
    host->runFrames(1);
    EXPECT_EQ(story(), "L");
    EXPECT_EQ(percentage->parent(), nullptr);
    host->runFrames(1);
    EXPECT_EQ(story(), "LlM");
    EXPECT_TRUE(layer->find("GameMc"));
    EXPECT_TRUE(BrandingManager::getInstance().isReady());

    host->runSeconds(2);
    EXPECT_THAT(layer->childAs<TextField>(1)->text(), testing::StartsWith("40 fps"));
}

TEST_F(StartUpTest, ShowsTheLoadingScreenBeforeTheGamesContentIsRead) {
    bool gameRead = false;
    // The loading screen needs only the content of frame 2. The callback of frame 3 shows when the
    // game's own content is read, which must be one frame later.
    theLoaderInfo().add(2, 1, [] {});
    theLoaderInfo().add(3, 1, [&] { gameRead = true; });
    start();
    host->runFrames(1);
    EXPECT_EQ(story(), "L");
    EXPECT_FALSE(gameRead);
    host->runFrames(1);
    EXPECT_TRUE(gameRead);
}

TEST_F(StartUpTest, ContentOfNoKnownSizeShowsAsNoneLoaded) {
    // No content was added, so there is no total to take a share of, and the text must still be a
    // plain 0%.
    TextLoader(theStage(), 700, 510).update();
    EXPECT_EQ(theStage().childAs<TextField>(0)->text(), "Loading... 0%");
}

TEST_F(StartUpTest, CompletesWhateverTheServicesDo) {
    struct Case {
        Answer answer;
        // When the game is expected to begin, in seconds from the start of the run. Only silence
        // holds it up, until the connection's time-out at 15 s.
        double seconds;
        std::string line;
    };
    for (const auto& [answer, seconds, line] :
         {Case{Answer::Good, 0, "Initialized_Complete::"},
          {Answer::Failure, 0, "Initialize_Failed:the services"},
          {Answer::Exception, 0, "Initialize_Failed:connect error"},
          {Answer::Silence, 15, "Initialize_Failed::connect_Timeout"}}) {
        restart();
        // Has to be set before start(), which makes the connection.
        services().conditions.connection = answer;
        start();
        ASSERT_TRUE(host->runUntil([] { return story() == "LlM"; })) << line;
        // The tolerance leaves room for the two frames or so that a start takes, at 0.025 s each.
        EXPECT_NEAR(clockSeconds(), seconds, 0.06) << line;
        EXPECT_EQ(VexaSetting::instance().checkUserLogin(), answer == Answer::Good);
        // Runs well past the 15 s, so a time-out still pending after another outcome would log a
        // second line and break the count of one.
        host->runSeconds(20);
        EXPECT_THAT(log->lines, Contains(HasSubstr(line)));
        EXPECT_THAT(log->lines, Contains(HasSubstr("_Initialize")).Times(1));
    }
}

TEST_F(StartUpTest, NamesWhatIsWrongWithAGame) {
    // The messages are compared as a whole, letter for letter. 700.5 fails as it is not a whole
    // number, "Gone" is registered nowhere, and the last two name a class that exists but has the
    // wrong base.
    const std::vector<std::pair<Root::Constants, std::string>> cases{
        {{{"STAGE_WIGHT", 700.5}}, "Class Root need static const Int 'STAGE_WIGHT'"},
        {{{"__debug__", 0.0}, {"GAME_NAME", true}},
         "Class Root need static const String 'GAME_NAME'"},
        {{{"LOADING_CLASS_NAME", "Gone"}}, "can`t found the Loading Class Gone"},
        {{{"GAME_CLASS_NAME", "Gone"}}, "can`t found the Main Class Gone"},
        {{{"LOADING_CLASS_NAME", "Main"}},
         "the Loading Class mush extends Class AbstractLoadingClass"},
        {{{"GAME_CLASS_NAME", std::string(Root::LOADING_CLASS_NAME)}},
         "the Main Class mush extends Class AbstractMainClass"}};
    for (const auto& each : cases) {
        restart();
        // Takes in two frames as well as the start, as a fault may show only when the frame that
        // needs the class is reached.
        const auto run = [&] {
            start(create<OtherRoot>(each.first));
            host->runFrames(2);
        };
        EXPECT_THAT(run, ThrowsMessage<ArgumentError>(each.second));
    }
    restart();
    theLoaderInfo().totalFrames = 1;
    EXPECT_THAT([] { start(); }, ThrowsMessage<ArgumentError>("this.totalFrames<2"));
    EXPECT_THAT([] { create<AbstractRootClass>(); },
                ThrowsMessage<ArgumentError>("can't be constructed"));
}

TEST_F(StartUpTest, APortalsSplashRunsItsLengthAndLinksToThePortal) {
    for (const auto& [portal, frames] : {std::pair{"pelmo", 240}, {"china", 120}}) {
        restart();
        const auto root = start(create<OtherRoot>(Root::Constants{{"PORTAL_TYPE", portal}}));
        host->runUntil([&] { return root->currentFrame() == 3; });
        // Stops one frame short of the splash's length: the loading screen is gone but the game
        // has not begun. The single frame after the click must then bring the "M".
        host->runFrames(frames - 1);
        clickAt({350, 255});
        EXPECT_EQ(story(), "Ll");
        host->runFrames(1);
        EXPECT_EQ(story(), "LlM");
        // The length of 120 stands for the china portal here, the one whose connector is skipped.
        EXPECT_EQ(VexaSetting::isSkipped(), frames == 120);
        EXPECT_EQ(notice().empty(), VexaSetting::isSkipped());
    }
}

TEST_F(StartUpTest, DestroyEndsThePollTheSplashAndTheTimeOut) {
    services().conditions.connection = Answer::Silence;
    auto root = start();
    host->runFrames(2);
    root->destroy();
    EXPECT_FALSE(theLoaderInfo().hasEventListener(Event::COMPLETE));
    // Destroying the root does not cover the connector, whose 15 s time-out would otherwise write
    // to the log during the 20 s below.
    VexaSetting::instance().destroy();
    log->lines.clear();
    host->runSeconds(20);
    EXPECT_EQ(story(), "Ll");
    EXPECT_THAT(log->lines, testing::IsEmpty());
    EXPECT_EQ(Root::instance(), nullptr);

    // Lets go of the old root while the host it was built in is still there.
    root.reset();
    restart();
    root = start(create<OtherRoot>(Root::Constants{{"PORTAL_TYPE", "pelmo"}}));
    // Five frames lead into the 240-frame splash. The 20 s that follow would be ample for it to
    // end and start the game.
    host->runFrames(5);
    root->destroy();
    host->runSeconds(20);
    EXPECT_EQ(story(), "Ll");
}

TEST_F(StartUpTest, CutsNamesComparesVersionsAndShowsOne) {
    // Each separator is replaced one for one, so two spaces give two underscores. With the last
    // argument on, words begin with a capital and go on in small letters.
    EXPECT_EQ(Root::cutGameName("A-b|C d_E  f"), "a_b_c_d_e__f");
    EXPECT_EQ(Root::cutGameName("fUSELO six", "-", true), "Fuselo-Six");
    // The parts compare as numbers: 10 passes where 8 fails, although "10" sorts before "8" as
    // text.
    EXPECT_NO_THROW(RuntimeVersionCheck::checkVersion("DESKTOP 10,0,0,0"));
    EXPECT_THROW(RuntimeVersionCheck::checkVersion("DESKTOP 8,9,9,9"), VerifyError);

    const auto root = start();
    // Hiding before anything was shown must do no harm. The second showVersion uses the same
    // object again, so the root has two children: its main layer and one version display.
    root->hideVersion();
    root->showVersion("one");
    root->hideVersion();
    root->showVersion("two");
    EXPECT_EQ(root->numChildren(), 2);
    EXPECT_TRUE(root->child("VersionMc")->visible());
    EXPECT_EQ(root->field("VersionMc.versionText")->text(), "two");
}

}  // namespace
}  // namespace fuselo
