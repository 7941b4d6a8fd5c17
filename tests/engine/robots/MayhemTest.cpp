/*
 * Puts two players' robots through random input and hazards, then checks that they recover. A
 * round first mixes doSomething with a few frames at a time, then calls letGo so that nothing is
 * held or paused, and finally asks comesFree about both slots. The fixture's match lasts for all
 * rounds, so leftovers of one round are carried into the next, and a finished match goes on in a
 * new level. The test parameter alone settles mode, arena, gpu flag and seed.
 */
#include "engine/commands/S_DropKillCommand.h"
#include "engine/commands/S_IceSlideCommand.h"
#include "engine/commands/S_RobotStunCommand.h"
#include "engine/commands/S_TryToKillCommand.h"
#include "engine/match/gameMode/S_IGameMode.h"
#include "engine/robots/Bout.h"
#include "foundation/data/GameStage.h"
#include "platform/core/Chance.h"

namespace fuselo {

namespace {

/// Throws pick-ups, keys, hits, hazards, pauses and level ends at two players' robots in a random
/// order, in real arenas. Whenever things have been left to settle, each living robot must be in
/// its plain state, hear its keys and be mortal.
class Mayhem : public testing::TestWithParam<int> {
protected:
    static constexpr std::array<std::array<int, 5>, 2> KEYS{
        {{'W', 'A', 'D', 'S', Key::SPACE},
         {Key::UP, Key::LEFT, Key::RIGHT, Key::DOWN, Key::ENTER}}};

    /// Longer than an invincibility and a stun that begins just before its end.
    static constexpr int SETTLE_FRAMES = 700;

    // Seed 7 gives modes[7 % 5], which is "soccer", and no gpu because 7 is odd. Mode and arena
    // wrap round separately, so neighbouring seeds differ in both.
    static MatchSetup setupOf(int seed) {
        const std::array modes{"kill", "arcade", "soccer", "greenZone", "blockHit"};
        const auto& arenas = GameStage::PLAYABLE;
        return {.mode = modes[seed % modes.size()],
                .arena = std::string(arenas[seed % std::size(arenas)]),
                .players = 2,
                .enemies = 2,
                .gpu = seed % 2 == 0,
                .seed = static_cast<std::uint64_t>(seed)};
    }

    // The item lands zero, one or two cells ahead of the robot in the direction it faces. If that
    // cell is not empty, nothing is dropped and the turn is spent.
    void dropNear(S_AbstractRobot& robot) {
        const Cell cell = robot.view->cell() + getStep(robot.model->robotDirect) * randomIndex(3);
        if (match.map().isEmpty(cell)) {
            makeItem(&match.game(), allItemClasses()[randomIndex(allItemClasses().size())], cell);
        }
    }

    void doSomething(int slot) {
        // Index 4, the action key, is left out here because it has its own branch below.
        const int key = KEYS[slot][randomIndex(4)];
        S_AbstractRobot* robot = match.player(slot).robot.get();
        const int draw = randomIndex(100);
        if (draw < 20) {
            theInput().keyDown(key);
        } else if (draw < 35) {
            theInput().keyUp(key);
        } else if (draw < 55) {
            match.press(KEYS[slot][4]);
        } else if (draw < 58) {
            // A non-null pauseHelp() is what marks the match as paused, so this branch toggles the
            // pause.
            match.view().pauseHelp() ? match.view().gameResume() : match.view().gamePause();
        } else if (!robot) {
            // The key and pause branches come first because they need no robot; all branches below
            // dereference it.
            return;
        } else if (draw < 88) {
            dropNear(*robot);
        } else if (draw < 95) {
            // Draws 95 and 96 start a slide, but with a robot already on ice they fall through to
            // the drop kill, which otherwise only 97 gives.
            strikeRobot(robot);
        } else if (draw < 97 && !robot->model->isOnIce) {
            match.game().make<S_IceSlideCommand>(robot, robot->view->cell());
            match.game().make<S_RobotStunCommand>(robot);
        } else if (draw < 98 && robot->model->state == RobotState::NORMAL) {
            match.game().make<S_DropKillCommand>(robot);
        }
    }

    // Keys go up before the match resumes, so that no direction is still held when the robots move
    // again.
    void letGo() {
        for (const auto& keys : KEYS) {
            for (const int key : keys) {
                theInput().keyUp(key);
            }
        }
        if (match.view().pauseHelp()) {
            match.view().gameResume();
        }
    }

    /// The arena's own hazards go on, so a robot only has to be free at some moment.
    bool comesFree(int slot) {
        for (int frame = 0; frame < SETTLE_FRAMES && !match.game().isGameOver; ++frame) {
            S_AbstractRobot* robot = match.player(slot).robot.get();
            // A missing or dead robot counts as free, since only living ones have to obey.
            if (!robot || robot->isDead()) {
                return true;
            }
            // hearsKeys stands last because it sends real key events; the cheaper checks keep it
            // from running on a robot that is not ready.
            if (robot->model->state == RobotState::NORMAL && !robot->model->invicibilityProp() &&
                isOnItsCell(*robot) && hearsKeys(*robot, KEYS[slot])) {
                return true;
            }
            match.frames(1);
        }
        return match.game().isGameOver;
    }

    // Asking for exactly one entry catches a robot that is missing from its cell as well as one
    // listed twice.
    bool isOnItsCell(const S_AbstractRobot& robot) const {
        return std::ranges::count(match.map().getRobot(robot.view->cell()), &robot) == 1;
    }

    // Works without advancing a frame: the walk is judged by the function that the key press has
    // put into moveFunc.
    bool hearsKeys(S_AbstractRobot& robot, const std::array<int, 5>& keys) {
        theInput().keyDown(keys[0]);
        const bool walks = robot.moveFunc == robot.controller->moveFuncOf(Direction::UP);
        theInput().keyUp(keys[0]);

        bool fires = false;
        const Handler handler =
            std::exchange(robot.controller->bombHandler, {&robot, [&fires] { fires = true; }});
        match.press(keys[4]);
        robot.controller->bombHandler = handler;
        const S_AbstractWeapon* weapon = robot.weaponObj() ? robot.weaponObj() : robot.baseWeapon();
        // On ice a robot may ignore the action key but must still take the direction. A weapon
        // still in play also counts as not free.
        return walks && (fires || robot.model->isOnIce) && !(weapon && weapon->weaponPlayCommand);
    }

    MatchFixture match{setupOf(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(, Mayhem, testing::Range(1, 19));

TEST_P(Mayhem, LeavesNoLivingRobotUnableToMove) {
    for (int round = 0; round < 25; ++round) {
        for (int count = 0; count < 60 && !match.game().isGameOver; ++count) {
            doSomething(randomIndex(2));
            match.frames(randomIndex(6));
        }
        letGo();
        // About one round in six is lost on purpose, so that the change of level is also run with
        // robots in odd states.
        if (randomIndex(6) == 0) {
            match.game().modeController->lose();
        }
        for (const int slot : {0, 1}) {
            ASSERT_TRUE(comesFree(slot)) << "round " << round << ", slot " << slot << " is "
                                         << nameOf(match.robot(slot).model->state);
        }
        if (match.game().isGameOver) {
            match.awaitResult();
            // The level is set back before nextLevel(), so that its number does not climb from
            // round to round.
            match.game().currentLevel = 1;
            match.nextLevel();
        }
    }
}

}  // namespace

}  // namespace fuselo
