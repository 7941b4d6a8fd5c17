/*
 * Checks the checker: each planted trial breaks one thing on purpose, and the soak has to count
 * one failure and describe it. Most trials talk to the game through session lines, which end up in
 * the report as a script to replay, and then reach past them into the live robots or screens to
 * cause the fault. One trial goes the other way and shows that a robot walking on after its stun
 * raises no alarm.
 */
#include <csignal>
#include <sstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "drive/Finder.h"
#include "engine/commands/S_RobotStunCommand.h"
#include "engine/gameEngine/S_AbstractPlayer.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotController.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/match/S_GameController.h"
#include "platform/core/Chance.h"
#include "platform/core/Error.h"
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

// The timer is set after the first wait and strikes 0.5 s into the second. The report therefore
// ends with "wait 2", the line under way at the crash, and "wait 3" is missing.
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
    // The system call pause() sleeps until a signal comes, so the trial never returns by itself.
    // The limit is lowered to 1 second to keep the test short.
    EXPECT_THAT(reportOn([](Session&) { pause(); }, 1), HasSubstr("it hangs"));
}

TEST(Soak, FindsAFrozenRobotAndStopsTheScriptThere) {
    const std::string report = reportOn([](Session& session) {
        session.say("match kill Farm easy 2 0");
        // The robot is stopped directly and nothing sets it going again. The 100 second wait must
        // be broken off once the fault is seen, and the report shows it shortened to about 30.
        drive::Driver::game()->players.at(1)->robot->controller->robotBombStop();
        session.say("wait 100");
    });
    EXPECT_THAT(report, testing::ContainsRegex("robot 1 .* is frozen"));
    EXPECT_THAT(report, HasSubstr("\nwait 30"));
}

/// Robot 1 of a level on the farm is stunned, and its state is made to read as a shield's hit
/// leaves it.
S_AbstractRobot& stunImmuneRobot(Session& session) {
    session.say("match kill Farm easy 2 0");
    S_AbstractRobot& robot = *drive::Driver::game()->players.at(1)->robot;
    robot.game->make<S_RobotStunCommand>(&robot);
    session.say("wait 1");
    robot.setState(RobotState::INVINCIBLE);
    return robot;
}

TEST(Soak, FindsARobotThatMovesInItsStunWhateverItsStateReads) {
    const std::string report = reportOn([](Session& session) {
        S_AbstractRobot& robot = stunImmuneRobot(session);
        session.say("wait 2");
        // One pixel is enough. The report must end 0.02 s into the next wait, which shows that the
        // move is caught at once and not at the end of the line.
        robot.view->setXPos(robot.view->xPos() + 1);
        session.say("wait 1");
    });
    EXPECT_THAT(report, testing::ContainsRegex("robot 1 \\(Invincible, .*\\) moves in its stun"));
    EXPECT_THAT(report, HasSubstr("\nwait 2\nwait 0.02"));
}

// The stun is 1 s old when the helper returns. At 4.9 s the robot must still stand although Left
// is held down, and at 5.9 s it must have walked to a smaller x; an Error thrown on the way makes
// the trial fail.
TEST(Soak, LetsARobotWalkOnAtTheEndOfItsStun) {
    const Trial walksOn{"walks on", {.seed = 42}, [](Session& session) {
                            S_AbstractRobot& robot = stunImmuneRobot(session);
                            const double x = robot.view->xPos();
                            session.say("key down Left");
                            session.say("wait 3.9");
                            if (robot.view->xPos() != x) {
                                throw Error("the robot walks in its stun");
                            }
                            session.say("wait 1");
                            if (robot.view->xPos() >= x) {
                                throw Error("the robot stands after its stun");
                            }
                        }};
    std::ostringstream report;
    EXPECT_EQ(runTrials({walksOn}, {}, report), 0) << report.str();
}

TEST(Soak, FindsAWreckThatEndsWithoutImmunity) {
    EXPECT_THAT(reportOn([](Session& session) {
                    session.say("match kill Farm easy 2 0");
                    S_AbstractRobot& robot = *drive::Driver::game()->players.at(1)->robot;
                    // The state goes straight from the wreck to normal, with no invincible spell
                    // between them. The wait after each change gives the checks time to see both
                    // states.
                    robot.setState(RobotState::VEHICLE_DESTROY);
                    session.say("wait 1");
                    robot.setState(RobotState::NORMAL);
                    session.say("wait 1");
                }),
                testing::ContainsRegex("robot 1 \\(normal, .*\\) comes out of its wreck"));
}

TEST(Soak, FindsAScreenWithoutAWayOn) {
    EXPECT_THAT(reportOn([](Session& session) {
                    session.say("until startGame");
                    session.say("click howToPlay");
                    // Both buttons that lead away from the controls screen are hidden, so the
                    // monkey has nothing left that gets it out.
                    for (const char* button : {"back", "powerUps"}) {
                        drive::findShowing(button)->setVisible(false);
                    }
                    session.say("monkey 400");
                }),
                HasSubstr("no way leads on from Art_UI_Controls"));
}

TEST(Soak, FindsARunThatDoesNotRepeat) {
    EXPECT_THAT(reportOn([](Session& session) {
                    // This draw uses up chance outside the said lines. A repetition of those lines
                    // alone starts from a different point in the sequence, and the states come out
                    // differently.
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
                        // The listener holds a reference to the ring that holds the listener, so
                        // the count of neither falls to zero and the ring outlives the loop.
                        ring->addEventListener("never", {wholeRun(), [ring] {}});
                    }
                }),
                HasSubstr("LeakSanitizer"));
}
#endif

}  // namespace
}  // namespace fuselo::soak
