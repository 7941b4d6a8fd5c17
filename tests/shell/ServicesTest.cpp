/*
 * Drives the game's connector, awards, scores, usage events and picture uploads against simulated
 * services, then checks what reached the service's store, the event tracker, the debug log or the
 * data folder. Nothing is expected to go out before connect(). restart() replaces the host but
 * keeps the folder, so what was saved in one run still holds in the next, while the tracker's
 * entries begin afresh. Uploads run on the host's virtual time, and newSender() gathers their
 * outcome in the fixture's `events` string.
 */
#include "ShellFixture.h"
#include "foundation/GameModel.h"
#include "foundation/data/Cookie.h"
#include "foundation/utils/SharedObjectUtil.h"
#include "platform/core/Files.h"
#include "platform/host/PageBridge.h"
#include "platform/storage/Storage.h"
#include "shell/localization/GameInfo.h"
#include "shell/utils/AwardSender.h"
#include "shell/utils/GASender.h"
#include "shell/vexaSystemTool/AvelleSender.h"
#include "shell/vexaSystemTool/Award_HighScore.h"
#include "shell/vexaSystemTool/GoogleEvent.h"

namespace fuselo {
namespace {

using testing::ElementsAre;

struct ServicesTest : ShellTest {
    static int timesAwarded(std::string_view name) {
        // An award that never arrived has no entry, which counts as 0, so a test can ask before
        // the first one is sent.
        return services().store().data.get("awards").get(name).integer().value_or(0);
    }

    /// The sender writes "+" to `events` for a success and "-" for an error.
    Ref<AvelleSender> newSender() {
        // Both listeners append to the fixture's one string, so it must be emptied for the outcome
        // of this sender to stand alone.
        events.clear();
        auto sender = create<AvelleSender>();
        sender->addEventListener(AvelleSender::AVELLE_SENT_COMPLETE,
                                 {wholeRun(), [this] { events += "+"; }});
        sender->addEventListener(AvelleSender::AVELLE_SENT_ERROR,
                                 {wholeRun(), [this] { events += "-"; }});
        return sender;
    }

    std::string events;
};

TEST_F(ServicesTest, TheConnectorRefusesQuestionsBeforeInitUnlessSkipped) {
    VexaSetting& connector = VexaSetting::instance();
    EXPECT_THROW(connector.username(), ArgumentError);
    // The new container is on no stage, and init refuses it.
    EXPECT_THROW(connector.init(*create<Container>(), "game"), ArgumentError);

    // This portal makes the connector skip the services: connect() leaves them unready, yet the
    // questions that threw above now get answers.
    GameInfo::portal = "china";
    connect();
    EXPECT_FALSE(services().isReady());
    // The joined text is "0", so one of the two answers is "0" and the other is empty.
    EXPECT_EQ(connector.siteId() + connector.username(), "0");
    EXPECT_FALSE(connector.checkUserLogin());
    // The login state now comes from the page's script. Calls other than isLoginUser get an empty
    // reply.
    thePage().script = [](std::string_view call) { return call == "isLoginUser" ? "true" : ""; };
    EXPECT_TRUE(connector.checkUserLogin());

    // Connecting again in the same run takes up the changed portal, and the name then comes from
    // the services.
    GameInfo::portal = "family";
    connect();
    EXPECT_EQ(connector.username(), "player");
}

TEST_F(ServicesTest, AnAwardGoesOutOnceARunAndWaitsForTheService) {
    // Sent before there is a connection, this award is dropped and not queued. It does not use up
    // the run's one sending either, as the first pass of the loop still delivers it.
    AwardSender::sendAward4();
    connect();
    EXPECT_EQ(timesAwarded("award4"), 0);
    // Two triggers a run give award4 one delivery per run (1, then 2), "ever" one in total (1, 1)
    // and "always" one per trigger (2, then 4).
    for (int run = 1; run <= 2; ++run) {
        for (int trigger = 0; trigger < 2; ++trigger) {
            AwardSender::sendAward4();
            Award_HighScore::instance().submitAchievement("ever", false, false);
            Award_HighScore::instance().submitAchievement("always", true);
        }
        // The counts are read only after a restart, so they also show that the service's store was
        // saved and read back.
        restart();
        connect();
        EXPECT_EQ(timesAwarded("award4"), run);
        EXPECT_EQ(timesAwarded("ever"), 1);
        EXPECT_EQ(timesAwarded("always"), 2 * run);
    }
}

/// A name goes out twice with the flags and once with the defaults, then once with the defaults in
/// the next run. The counts are how often it reached the service in each of the two runs.
struct FlagCase {
    bool repeat;
    bool perSession;
    // Total of the three calls in the first run, whichever flags they had.
    int sentInRun;
    int sentInNextRun;
};

std::string flagged(std::size_t index) {
    return "flagged" + std::to_string(index);
}

TEST_F(ServicesTest, AnAwardSentWithRepeatStillCountsAsSent) {
    // With both flags on, the two repeated calls go out, but they mark the award as sent, so the
    // default call adds nothing: 2. With perSession off the award is spent for good, and repeat
    // does not change that: 1, then 0.
    constexpr std::array<FlagCase, 4> CASES{
        {{false, true, 1, 1}, {false, false, 1, 0}, {true, false, 1, 0}, {true, true, 2, 1}}};
    connect();
    Award_HighScore& awards = Award_HighScore::instance();
    for (std::size_t index = 0; index < CASES.size(); ++index) {
        awards.submitAchievement(flagged(index), CASES[index].repeat, CASES[index].perSession);
        awards.submitAchievement(flagged(index), CASES[index].repeat, CASES[index].perSession);
        awards.submitAchievement(flagged(index));
        EXPECT_EQ(timesAwarded(flagged(index)), CASES[index].sentInRun) << index;
    }
    restart();
    connect();
    for (std::size_t index = 0; index < CASES.size(); ++index) {
        Award_HighScore::instance().submitAchievement(flagged(index));
        // The service's store carries over, so the first run's count is still in it. The last case
        // gives 2 + 1 = 3.
        EXPECT_EQ(timesAwarded(flagged(index)), CASES[index].sentInRun + CASES[index].sentInNextRun)
            << index;
    }
}

TEST_F(ServicesTest, AnEventSentWithRepeatIsNotRecorded) {
    // Only the last row differs from the awards' table. Repeated events leave no mark, so the
    // default call goes out as well: 2 + 1 = 3.
    constexpr std::array<FlagCase, 4> CASES{
        {{false, true, 1, 1}, {false, false, 1, 0}, {true, false, 1, 0}, {true, true, 3, 1}}};
    const auto timesTracked = [](std::string_view text) {
        return std::ranges::count(GoogleEvent::instance().tracker()->entries(), text,
                                  &AnalyticsTracker::Entry::action);
    };
    connect();
    GoogleEvent::instance().init("fuselo_6", theStage());
    for (std::size_t index = 0; index < CASES.size(); ++index) {
        for (int call = 0; call < 2; ++call) {
            GoogleEvent::instance().gaTrackEvent(flagged(index), CASES[index].repeat,
                                                 CASES[index].perSession);
        }
        GoogleEvent::instance().gaTrackEvent(flagged(index));
        EXPECT_EQ(timesTracked(flagged(index)), CASES[index].sentInRun) << index;
    }
    restart();
    connect();
    GoogleEvent::instance().init("fuselo_6", theStage());
    for (std::size_t index = 0; index < CASES.size(); ++index) {
        GoogleEvent::instance().gaTrackEvent(flagged(index));
        // The tracker holds this run's entries alone, so the count is compared without adding the
        // first run's, unlike the awards.
        EXPECT_EQ(timesTracked(flagged(index)), CASES[index].sentInNextRun) << index;
    }

    // A failed start keeps the tracker but leaves the store unread.
    restart();
    connect();
    EXPECT_THROW(GoogleEvent::instance().init("fuselo_6", *create<Container>()), ArgumentError);
    // This name was spent for good in the first run and stayed silent in the second. It goes out
    // here because the record that would stop it was not read.
    GoogleEvent::instance().gaTrackEvent(flagged(1));
    EXPECT_EQ(timesTracked(flagged(1)), 1);
}

TEST_F(ServicesTest, AwardsAndEventsGoOutWhenTheirStoresCannotBeOpened) {
    // This has to come before connect() and init(), so that the senders meet the unusable name
    // when they open their stores.
    SharedObjectUtil::init("no/such/name", "");
    connect();
    GoogleEvent::instance().init("fuselo_6", theStage());
    // The second trigger must still be held back, so what was sent is remembered within the run
    // even when it cannot be saved.
    for (int trigger = 0; trigger < 2; ++trigger) {
        Award_HighScore::instance().submitAchievement("ever", false, false);
        GoogleEvent::instance().gaTrackEvent("ever", false, false);
    }
    EXPECT_EQ(timesAwarded("ever"), 1);
    EXPECT_EQ(GoogleEvent::instance().tracker()->entries().size(), 1U);
}

TEST_F(ServicesTest, LevelsEarnAwardsByModeAndOnlyBetterScoresAreSent) {
    connect();
    GameModel::gameMode = "pacMan";
    GameModel::time = 120;
    AwardSender::sendAwardOnComplete();
    GameModel::gameMode = "greenZone";
    AwardSender::sendAwardOnComplete();
    // Reporting that a mode was played earns nothing by itself: award3 stays at 0.
    GASender::sendModePlay("blockHit");
    EXPECT_THAT(
        (std::array{timesAwarded("award1"), timesAwarded("award2"), timesAwarded("award3")}),
        ElementsAre(1, 1, 0));

    // Only 500 and 900 beat the best so far. The 0 is no gain on the start, the second 500 is
    // equal and 200 is lower, which makes two submissions.
    for (const int score : {0, 500, 500, 200, 900}) {
        AwardSender::sendScore(score);
    }
    EXPECT_THAT(log->lines, testing::Contains(testing::HasSubstr("submitScore:")).Times(2));
    restart();
    connect();
    // The best score outlives the run, so 100 must not replace the 900.
    AwardSender::sendScore(100);
    EXPECT_EQ(services().store().data.get("bestScore").integer(), 900);
}

TEST_F(ServicesTest, UsageEventsGoOutOnceAndNotBeforeInit) {
    connect();
    // Sent before init, this event is lost for good: it is missing from the list below.
    GASender::sendSetAsAvatar();
    GoogleEvent::instance().init("fuselo_6", theStage());
    for (int visit = 0; visit < 2; ++visit) {
        GASender::sendMainScene();
        GASender::sendUserLoggedIn();
    }
    GASender::sendUnlockOutFits(72);
    GASender::sendModePlay("kill");
    std::vector<std::string> actions;
    for (const auto& entry : GoogleEvent::instance().tracker()->entries()) {
        // The expected entry borrows the action from the entry itself, so this checks only the
        // other fields. The actions are compared further down, together with their order.
        EXPECT_EQ(entry, (AnalyticsTracker::Entry{"fuselo_6", entry.action, "per session", 0}));
        actions.push_back(entry.action);
    }
    EXPECT_THAT(actions, ElementsAre("mainscreen viewed", "user logged in", "user signed up",
                                     "All outfits unlocked", "finish 1 level battle royal mode"));

    // The guest condition takes effect without a new connection, and the same call now leaves the
    // cookie's login off.
    services().conditions.guest = true;
    GASender::sendUserLoggedIn();
    EXPECT_FALSE(Cookie::instance().login());
}

TEST_F(ServicesTest, AnUploadEndsInExactlyOneEvent) {
    struct Case {
        ServiceConditions conditions;
        // What `events` holds right after the call, after 29 s and after 39 s.
        std::string atOnce, soon, inTheEnd;
    };
    // The time-out falls between 29 s and 31 s: silence has no outcome at 29 s, and a reply due at
    // 31 s already comes too late. It must not add a "+" to the "-" by 39 s.
    for (const auto& [conditions, atOnce, soon, inTheEnd] :
         {Case{{}, "", "+", "+"},
          {{.uploads = Answer::Failure}, "", "-", "-"},
          {{.uploads = Answer::Garbled}, "", "-", "-"},
          {{.uploads = Answer::Silence}, "", "", "-"},
          {{.uploadDelaySeconds = 31}, "", "", "-"},
          {{.guest = true}, "-", "-", "-"}}) {
        restart();
        connect();
        // Set after connect(), so that only the upload meets these conditions and the connection
        // itself succeeds.
        services().conditions = conditions;
        const auto sender = newSender();
        // The return value is false only when the upload fails at once, as for a guest.
        EXPECT_EQ(sender->sendAvatar(nullptr, create<Bitmap>(150, 150)), atOnce.empty());
        EXPECT_EQ(events, atOnce);
        host->runSeconds(29);
        EXPECT_EQ(events, soon);
        host->runSeconds(10);
        EXPECT_EQ(events, inTheEnd);
        EXPECT_EQ(sender->previewUrl(),
                  events == "+" ? "http://avatar.vexagames.invalid/gm/pb/1/preview/1" : "");
    }
    EXPECT_EQ(Bitmap::loadPng(folder.path + "/avatar.png")->width(), 150);
    // A missing picture is a caller's mistake, so it throws and is not reported as an event.
    EXPECT_THROW(newSender()->sendAvatar(nullptr, nullptr), Error);
}

TEST_F(ServicesTest, AReplyAfterItsTimeOutDecidesNoLaterUpload) {
    connect();
    const auto sender = newSender();
    services().conditions.uploadDelaySeconds = 35;
    sender->sendAvatar(nullptr, create<Bitmap>(150, 150));
    host->runSeconds(31);
    EXPECT_EQ(events, "-");

    // The first reply comes at 35 s, while the second upload waits for one of its own.
    services().conditions.uploads = Answer::Silence;
    // The second upload starts at 31 s, so the old reply comes 4 s into its wait. At 41 s there
    // must still be one "-", and its own time-out at about 61 s adds the second.
    sender->sendAvatar(nullptr, create<Bitmap>(150, 150));
    host->runSeconds(10);
    EXPECT_EQ(events, "-");
    host->runSeconds(25);
    EXPECT_EQ(events, "--");
}

TEST_F(ServicesTest, AlbumPicturesShrinkIntoTheirBoxes) {
    connect();
    int id = 0;
    // The box is 640 by 480, and one scale serves both sides: 300x600 is cut by 480 / 600 = 0.8 to
    // 240x480. A picture that fits keeps its size. 3000x1 would come to a height of 0.2, which is
    // held at 1.
    for (const auto& [width, height, expected] : {std::tuple{800, 600, "640x480"},
                                                  {300, 600, "240x480"},
                                                  {640, 100, "640x100"},
                                                  {3000, 1, "640x1"}}) {
        const auto picture = create<Bitmap>(width, height);
        newSender()->send(picture, picture);
        // The files are numbered from 1 in the order of sending. No frame runs in between, so
        // send() must have written the picture before it returns.
        const auto saved = Bitmap::loadPng(folder.path + "/album/" + std::to_string(++id) + ".png");
        EXPECT_EQ(std::to_string(saved->width()) + "x" + std::to_string(saved->height()), expected);
    }
}

TEST_F(ServicesTest, WithoutAFolderThePlayerIsToldAndAnUploadFails) {
    // A plain file stands where the data folder's parent should be, so the folder cannot be made.
    writeFileSafely(folder.path + "/file", "");
    restart("de", "/file/data");
    connect();
    const auto sender = newSender();
    sender->sendAvatar(nullptr, create<Bitmap>(1, 1));
    host->runFrames(1);
    EXPECT_EQ(events, "-");
    EXPECT_THAT(notice(), testing::StartsWith("Speichern nicht"));
    // The notice takes itself away within 5 s.
    host->runSeconds(5);
    EXPECT_EQ(notice(), "");
}

}  // namespace
}  // namespace fuselo
