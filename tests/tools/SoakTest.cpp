#include <csignal>
#include <sstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "drive/Finder.h"
#include "engine/gameEngine/S_AbstractPlayer.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotController.h"
#include "engine/match/S_GameController.h"
#include "platform/core/Chance.h"
#include "platform/display/Stage.h"
#include "soak/Runner.h"

namespace fuselo::soak {
namespace {

using testing::HasSubstr;

/// A soak that finds nothing is worth only what it would have found, so these plant faults.
std::string reportOn(const std::function<void(Session&)>& play, unsigned hangSeconds = 180) {
    std::ostringstream report;
    EXPECT_EQ(runTrials({{"planted", {.seed = 42}, play}}, {.hangSeconds = hangSeconds}, report),
              1);
    return report.str();
}

TEST(Soak, ReportsACrashWithTheCommandThatLeadsToIt) {
    EXPECT_THAT(reportOn([](Session& session) {
                    session.say("wait 1");
                    setTimeout(500, {wholeRun(), [] { raise(SIGKILL); }});
                    session.say("wait 2");
                    session.say("wait 3");
                }),
                HasSubstr("FAILED planted: Killed\n"
                          "fuselo-drive --seed 42 <<END\nwait 1\nwait 2\nEND\n"));
}

TEST(Soak, FindsAHang) {
    EXPECT_THAT(reportOn([](Session&) { pause(); }, 1), HasSubstr("it hangs"));
}

TEST(Soak, FindsAFrozenRobotAndStopsTheScriptThere) {
    const std::string report = reportOn([](Session& session) {
        session.say("match kill Farm easy 2 0");
        drive::Driver::game()->players.at(1)->robot->controller->robotBombStop();
        session.say("wait 100");
    });
    EXPECT_THAT(report, testing::ContainsRegex("robot 1 .* is frozen"));
    EXPECT_THAT(report, HasSubstr("\nwait 30"));
}

TEST(Soak, FindsAScreenWithoutAWayOn) {
    EXPECT_THAT(reportOn([](Session& session) {
                    session.say("until startGame");
                    session.say("click howToPlay");
                    for (const char* button : {"back", "powerUps"}) {
                        drive::findShowing(button)->setVisible(false);
                    }
                    session.say("monkey 400");
                }),
                HasSubstr("no way leads on from Art_UI_Controls"));
}

TEST(Soak, FindsARunThatDoesNotRepeat) {
    EXPECT_THAT(reportOn([](Session& session) {
                    randomIndex(2);
                    for (const char* line : {"match kill Farm easy 1 3", "wait 5", "state"}) {
                        session.say(line);
                    }
                    session.repeat();
                }),
                HasSubstr("other states"));
}

#ifdef __SANITIZE_ADDRESS__
TEST(Soak, FindsALeak) {
    EXPECT_THAT(reportOn([](Session&) {
                    for (int count = 0; count < 10; ++count) {
                        const auto ring = create<Container>();
                        ring->addEventListener("never", {wholeRun(), [ring] {}});
                    }
                }),
                HasSubstr("LeakSanitizer"));
}
#endif

}  // namespace
}  // namespace fuselo::soak
