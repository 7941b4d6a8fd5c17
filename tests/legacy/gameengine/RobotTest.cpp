/*
 * Checks how robots behave in a running match: walking, bombs, death and revival, immunity, clips,
 * jumps and sheep. The tests share one fixture, which starts a match, empties the arena and puts
 * the human into a known cell. They then press keys, send events to a virtual keyboard or run
 * commands directly, let frames pass, and read the result from view, model and map. Frame counts
 * are part of what is checked, as several tests look just before and just after the frame in which
 * something has to change.
 */
#include <gmock/gmock.h>

#include "foundation/data/RobotAction.h"
#include "foundation/robot/AIEvent.h"
#include "foundation/robot/CommandChain.h"
#include "legacy/LegacyMatch.h"
#include "legacy/bombs/Bomb.h"
#include "legacy/commands/robot/DeathCommands.h"
#include "legacy/commands/robot/RobotCommands.h"
#include "legacy/commands/robot/TryToKillCommand.h"
#include "legacy/gameengine/AIInteractiveController.h"
#include "legacy/gameengine/AIRobot.h"
#include "legacy/gameengine/ReliveThread.h"
#include "legacy/gameengine/SheepRobot.h"
#include "legacy/items/AbstractItem.h"
#include "legacy/items/ItemClass.h"
#include "legacy/maps/platform/AbstractPlatForm.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"

namespace fuselo::legacy {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class EarlierRobot : public LegacyMatch {
protected:
    // The human is placed after the arena has been cleared. Tests that name {7, 5} without placing
    // anyone rely on this cell.
    void startBare(std::string_view mode = "collect") {
        start(mode);
        clearArena();
        place(human(), {7, 5});
    }

    /// Which way the robot goes in the next frame.
    Direction heading(const AbstractRobot* walker) {
        // This runs a frame itself, so a call both measures and advances the match. Only the signs
        // of the shift count: about 2.7 pixels to the left become {-1, 0} and so LEFT, while a
        // robot that stands gives {0, 0}, which the tests compare with NONE.
        const Point before = walker->view->position();
        frames(1);
        const Point moved = walker->view->position() - before;
        return getDir({(moved.x > 0) - (moved.x < 0), (moved.y > 0) - (moved.y < 0)});
    }

    std::string clipName() const { return human()->view->mc->symbolName(); }
};

TEST_F(EarlierRobot, WalksTheLastHeldDirection) {
    startBare();
    theInput().keyDown(Key::LEFT);
    theInput().keyDown(Key::UP);
    // LEFT is already down, so UP remains the latest press and decides the direction. Once UP is
    // released, the robot falls back on LEFT, which is still held.
    theInput().keyDown(Key::LEFT);
    EXPECT_EQ(heading(human()), Direction::UP) << "a repeat is no new press";
    EXPECT_EQ(clipName(), "_r0_Up");
    theInput().keyUp(Key::UP);
    EXPECT_EQ(heading(human()), Direction::LEFT);
    EXPECT_EQ(clipName(), "_r0_Left");

    frames(20);
    const double before = human()->view->xPos();
    // One frame is measured on its own after twenty of walking, and it has to cover 1.5 / 0.55,
    // about 2.73 pixels.
    frames(1);
    EXPECT_NEAR(before - human()->view->xPos(), 1.5 / 0.55, 1e-6);
    theInput().keyUp(Key::LEFT);
    EXPECT_EQ(heading(human()), Direction::NONE);
    EXPECT_FALSE(human()->view->mc->isPlaying());
}

TEST_F(EarlierRobot, TakesUpTheKeyThatIsStillHeldWhenAFreezeEnds) {
    startBare();
    // Both keys go down during the freeze, UP last. Releasing UP leaves LEFT held, yet the robot
    // is expected to stand; releasing LEFT leaves UP, and the robot goes up as soon as the freeze
    // ends.
    for (const auto& [released, expected] :
         {std::pair{Key::UP, Direction::NONE}, {Key::LEFT, Direction::UP}}) {
        human()->controller->robotMoveStop();
        theInput().keyDown(Key::LEFT);
        theInput().keyDown(Key::UP);
        theInput().keyUp(released);
        EXPECT_EQ(heading(human()), Direction::NONE);
        human()->controller->robotMoveStart();
        EXPECT_EQ(heading(human()), expected);
        // Both keys are let go, whichever was released above, so that the next case starts with
        // none held.
        theInput().keyUp(Key::LEFT);
        theInput().keyUp(Key::UP);
    }
}

TEST_F(EarlierRobot, ObeysItsVirtualKeyboardUntilItIsDisposed) {
    startBare("arcade");
    auto* computer = static_cast<AIRobot*>(robot(1));
    const auto send = [computer](std::string_view type, std::string_view code) {
        computer->virtualKeyboard()->dispatchEvent(AIEvent(type, code));
    };
    send(RobotAction::KEY_DOWN, "_Left");
    // The second press repeats the first. A single release further down must still be enough to
    // stop the robot.
    send(RobotAction::KEY_DOWN, "_Left");
    EXPECT_EQ(heading(computer), Direction::LEFT);
    send(RobotAction::KEY_UP, "_Left");
    // Turning changes the direction the model faces without setting the robot in motion, hence
    // NONE for the heading and UP for robotDirect.
    computer->virtualKeyboard()->turnHandle(Direction::UP);
    EXPECT_EQ(heading(computer), Direction::NONE);
    EXPECT_EQ(computer->model->robotDirect, Direction::UP);

    // These two positions lie on either side of a column border: for a robot heading LEFT, 424
    // still counts as column 14 and 425 as column 15.
    computer->view->setXPos(424);
    EXPECT_EQ(computer->getXGrid(Direction::LEFT), 14);
    computer->view->setXPos(425);
    EXPECT_EQ(computer->getXGrid(Direction::LEFT), 15);

    computer->setAllowBomb(1);
    // Here the code of the event is KEY_DOWN itself, not the name of a direction, and this is what
    // lays a bomb. It lands in column 14, although getXGrid(LEFT) has just answered 15 for the
    // same position.
    send(RobotAction::KEY_DOWN, RobotAction::KEY_DOWN);
    EXPECT_EQ(game->map->getBomb({14, 1}).size(), 1u);
    // The robot moves to a fresh cell before it is deleted, so the bomb in {14, 1} cannot be taken
    // for a new one. Afterwards the keyboard may still receive events, but they must have no
    // effect, and the robot must be gone from the map.
    place(computer, {12, 1});
    player(1)->deleteRobot();
    send(RobotAction::KEY_DOWN, RobotAction::KEY_DOWN);
    EXPECT_THAT(game->map->getBomb({12, 1}), IsEmpty());
    EXPECT_THAT(game->map->getRobot({12, 1}), IsEmpty());
}

TEST_F(EarlierRobot, LaysBombsUpToItsAllowanceAndCountsOnlyThoseOfThisLife) {
    startBare();
    // With this call the counter reads 2, and two bombs may lie at a time.
    human()->setAllowBomb(1);
    EXPECT_EQ(slotField(0, "bombTf")->text(), "2");
    // The first press lays a bomb in {7, 5}, the second finds that cell taken, the third lays one
    // in {7, 9}, and the fourth is refused because two are already out.
    for (const Cell cell : {Cell{7, 5}, {7, 5}, {7, 9}, {11, 9}}) {
        place(human(), cell);
        press(Key::SPACE);
    }
    EXPECT_EQ(game->map->getBomb({7, 5}).size(), 1u);
    EXPECT_EQ(game->map->getBomb({7, 9}).size(), 1u);
    EXPECT_THAT(game->map->getBomb({11, 9}), IsEmpty());

    kill(0);
    EXPECT_EQ(slotField(0, "bombTf")->text(), "1");
    // The revived robot lays a bomb in {1, 1} while one from its former life still lies in {7, 9}.
    // When the old one goes off, bombNum must stay at 1, as it counts only the new one; it drops
    // to 0 when the bomb in {1, 1} is gone.
    press(Key::SPACE);
    ASSERT_TRUE(host.runUntil([this] { return game->map->getBomb({7, 9}).empty(); }));
    EXPECT_EQ(human()->bombNum(), 1);
    ASSERT_TRUE(host.runUntil([this] { return game->map->getBomb({1, 1}).empty(); }));
    EXPECT_EQ(human()->bombNum(), 0);
}

TEST_F(EarlierRobot, ComesBackImmuneAndFreeOfWhatHeldItEvenOnABurningCell) {
    startBare();
    // {1, 1} is where the robot comes back, so it is revived on a cell that burns and only its
    // immunity keeps it alive.
    game->map->setFire({1, 1}, true);
    player(0)->robotDead();
    EXPECT_EQ(clipName(), "_r0_Dead");
    EXPECT_THAT(game->robots, IsEmpty());
    EXPECT_THAT(game->map->getRobot({7, 5}), IsEmpty());
    RobotModel& model = *human()->model;
    // These are set while the robot is dead, so that it is robotRelive() that has to clear them.
    // The key press at the end shows that nothing holds the robot any more.
    model.hitHand = model.hitSlideTable = model.inWaterSlide = true;
    human()->curOrgan = human()->view;

    player(0)->robotRelive();
    EXPECT_EQ(model.state, RobotState::INVINCIBLE);
    EXPECT_EQ(clipName(), "_r0_Down");
    EXPECT_THAT(game->map->getRobot({1, 1}), ElementsAre(human()));
    EXPECT_FALSE(model.hitHand || model.hitSlideTable || model.inWaterSlide || human()->curOrgan);
    theInput().keyDown(Key::RIGHT);
    EXPECT_EQ(heading(human()), Direction::RIGHT);
}

TEST_F(EarlierRobot, AnImmunityThatReplacesAnotherFlashesOnTopOfItUntilItEnds) {
    startBare();
    // The immunity from the start must be over, or the first command below would itself replace
    // another.
    outlastImmunity();
    AbstractRobot* robot = human();
    const auto brightness = [robot] { return robot->view->container()->colorTransform(); };
    const auto immunize = [&] {
        robot->inEngineArr->addCommand(game->make<InvincibilityCommand>(robot));
    };
    immunize();
    frames(4);
    EXPECT_EQ(brightness().redOffset, 50);
    immunize();
    std::vector<double> flashes;
    std::vector<double> stacked;
    // The colour is sampled in every fourth frame, 20 times in 81 frames. The samples alternate
    // between 100 and 50: the first command had left an offset of 50, and the second adds its own
    // 50 on top and takes it away again.
    for (int frame = 1; frame <= 81; ++frame) {
        frames(1);
        if (frame % 4 == 0) {
            flashes.push_back(brightness().greenOffset);
            stacked.push_back(flashes.size() % 2 == 1 ? 100 : 50);
        }
    }
    EXPECT_EQ(flashes, stacked);
    // Frame 82 ends the second immunity, and both layers of colour have to go with it.
    frames(1);
    EXPECT_EQ(brightness().blueOffset, 0);
    EXPECT_EQ(robot->model->state, RobotState::NORMAL);
}

TEST_F(EarlierRobot, IsRevivedAfterWholeFramesUnlessItWasDeleted) {
    startBare();
    // The wait is cut down to whole frames but lasts at least one. At 40 frames a second, 0.51 s
    // are 20.4 frames and become 20, 2 s become 80, and 0 s still take one.
    for (const auto& [seconds, waited] : {std::pair{0.0, 1}, {0.51, 20}, {2.0, 80}}) {
        player(0)->robotDead();
        make<ReliveThread>(player(0), seconds);
        // The robot must still be dead one frame before the wait is over and be revived in the
        // very next.
        frames(waited - 1);
        EXPECT_EQ(human()->model->state, RobotState::DEAD);
        frames(1);
        EXPECT_EQ(human()->model->state, RobotState::INVINCIBLE);
    }
    player(0)->robotDead();
    make<ReliveThread>(player(0), 0);
    // The player is deleted while its revival is pending. Two frames are one more than that
    // revival needs, so a robot brought back by mistake would show up.
    player(0)->deleteRobot();
    frames(2);
    EXPECT_THAT(game->robots, IsEmpty());
}

TEST_F(EarlierRobot, ReportsItsDeathWhateverClipsAreMissing) {
    startBare();
    human()->model->vehicle = "_Car";
    human()->fallDirection = Direction::LEFT;
    game->make<RobotFallCommand>(human())->execute();
    // The clip of a fall names the direction of the fall but not the vehicle. A turn during the
    // fall must not replace it, or the end of the animation would be lost.
    EXPECT_EQ(clipName(), "_r0_Dead_Left");
    human()->view->robotTurn(Direction::UP);
    EXPECT_EQ(clipName(), "_r0_Dead_Left");
    EXPECT_THAT(takeSounds(), Contains("robotfall"));
    EXPECT_TRUE(host.runUntil([this] { return !game->robots.empty(); }, 1));

    // No clips exist for this id. The death must run through all the same.
    human()->model->robotID = 99;
    EXPECT_NO_THROW(kill(0));
}

TEST_F(EarlierRobot, WearsItsOutfitShoesAndShieldInEveryClip) {
    startBare();
    RobotView& view = *human()->view;
    // Cloth and hat ids count from 0 and clip frames from 1, so cloth 6 shows frame 7 and hat 4
    // shows frame 5. The shoe number below is used as the frame itself.
    view.clothID = 6;
    view.hatID = 4;
    human()->model->footMcNum = 2;
    makeItem(game.get(), "ShieldProp", {3, 3})->changeStage(human());
    for (int id = 0; id < GameConfig::TOTAL_ROBOT; ++id) {
        for (const Direction facing : FOUR_DIRECTIONS) {
            // The empty name comes last, so that the robot is on foot again when shoes and shield
            // are checked after this loop. With id 0, "_Car" and LEFT the clip is "_r0_Car_Left".
            for (const char* ride : {"_Skateboard", "_Car", "_forg", "_Elephant", "_Frog", "_Plane",
                                     "_Hoovercraft", ""}) {
                human()->model->vehicle = ride;
                view.setRobotMc(id, facing);
                ASSERT_EQ(clipName(), "_r" + std::to_string(id) + ride + nameOf(facing).data());
                EXPECT_EQ(view.mc->clip("bodyMc.bodyMc")->currentFrame(), 7);
                EXPECT_EQ(view.mc->clip("bodyMc.hatMc.hatMc")->currentFrame(), 5);
                EXPECT_EQ(view.mc->hasLabel("dead"), human()->model->isRiding());
            }
            EXPECT_EQ(view.mc->clip("leftfoot")->currentFrame(), 2);
            // The shield lies behind the body when the robot faces right and in front of it
            // otherwise.
            EXPECT_EQ(view.mc->getChildIndex(view.shieldContainer),
                      facing == Direction::RIGHT ? 0 : view.mc->numChildren() - 1);
        }
    }
}

TEST_F(EarlierRobot, IsDrawnInTheRowItStandsInWithHumansOnTop) {
    startBare("arcade");
    place(robot(1), {9, 5});
    frames(1);
    EXPECT_EQ(human()->view->container()->parent(), game->getLayer(5, RowLayer::HumanRobots).get());
    EXPECT_EQ(robot(1)->view->container()->parent(),
              game->getLayer(5, RowLayer::ComputerRobots).get());
}

TEST_F(EarlierRobot, JumpsOverBombsOnlyToWhereItMayLand) {
    struct Case {
        Cell from;
        Direction facing;
        int bombs;
        Cell to;
    };
    // The landing cell is the one behind the row of bombs: from {13, 5} over one bomb to {15, 5}.
    // Two bombs would lead to column 16, and the jump down from {5, 11} to row 13, so the robot
    // stays where it is, as it does with no bomb to jump over.
    const Case cases[] = {
        {{13, 5}, Direction::RIGHT, 1, {15, 5}}, {{13, 5}, Direction::RIGHT, 2, {13, 5}},
        {{4, 5}, Direction::LEFT, 2, {1, 5}},    {{5, 3}, Direction::UP, 1, {5, 1}},
        {{5, 10}, Direction::DOWN, 1, {5, 12}},  {{5, 11}, Direction::DOWN, 1, {5, 11}},
        {{5, 5}, Direction::DOWN, 0, {5, 5}}};
    for (const Case& test : cases) {
        startBare();
        place(human(), test.from);
        human()->view->robotTurn(test.facing);
        for (int bomb = 1; bomb <= test.bombs; ++bomb) {
            make<Bomb>(nullptr, test.from + getStep(test.facing) * bomb);
        }
        human()->controller->jump();
        // The robot leaves its cell on the map at take-off, before any frame has passed. It is
        // looked up in the landing cell once the flight is over.
        EXPECT_EQ(game->map->getRobot(test.from).empty(), test.to != test.from);
        frames(22);
        EXPECT_EQ(human()->view->position(), cornerOf(test.to));
        EXPECT_THAT(game->map->getRobot(test.to), ElementsAre(human()));
    }

    const int before = tweens().activeCount();
    // Deletion in mid-air must also stop the tweens of the jump, or they would go on moving a
    // robot that is gone.
    human()->jump({5, 7}, 2, 0, -1);
    player(0)->deleteRobot();
    EXPECT_EQ(tweens().activeCount(), before);
}

TEST_F(EarlierRobot, ASheepFallsAndComesBackElsewhereAfterFiveSeconds) {
    startBare();
    make<BlackHole>(Cell{4, 4}, 1);
    auto* sheep = make<SheepRobot>(0, Cell{4, 4});
    const auto shows = [sheep] { return sheep->view->container()->visible(); };
    frames(1);
    EXPECT_EQ(sheep->model->state, RobotState::FALL);
    EXPECT_THAT(takeSounds(), Contains("sheepfall"));

    ASSERT_TRUE(host.runUntil([&] { return !shows(); }, 1));
    // The new cell is chosen while the sheep is still hidden, and it shares neither column nor row
    // with the hole.
    const Cell cell = sheep->view->cell();
    EXPECT_TRUE(cell.x != 4 && cell.y != 4);
    // The sheep is still hidden after 4.9 s and visible after 5.1 s, which puts its return at five
    // seconds.
    host.runSeconds(4.9);
    EXPECT_FALSE(shows());
    host.runSeconds(0.2);
    EXPECT_TRUE(shows());
    host.runSeconds(6);
    EXPECT_EQ(sheep->model->state, RobotState::NORMAL);
    EXPECT_EQ(sheep->view->cell(), cell);
}

TEST_F(EarlierRobot, ASheepIsPassedOverByWhatNeedsAPlayerAndLeavesItsCell) {
    startBare("painting");
    auto* sheep = make<SheepRobot>(0, Cell{4, 4});
    frames(1);
    // A sheep belongs to no player, so being killed, scoring and painting must pass without effect
    // instead of reaching for one.
    TryToKillCommand(sheep).execute();
    sheep->bombPickScore();
    sheep->bombRobotScore();
    sheep->killSelf();
    EXPECT_EQ(sheep->model->state, RobotState::NORMAL);
    EXPECT_THAT(game->map->getRobot({4, 4}), ElementsAre(sheep));
    EXPECT_EQ(game->map->getGrid({4, 4}).curPaintedPlayer, nullptr);

    sheep->dispose();
    frames(2);
    EXPECT_THAT(game->map->getRobot({4, 4}), IsEmpty());
    EXPECT_THAT(game->map->sheepsArr, IsEmpty());
}

}  // namespace
}  // namespace fuselo::legacy
