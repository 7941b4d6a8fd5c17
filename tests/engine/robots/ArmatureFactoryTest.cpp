/*
 * The tests check how art names are put together for a direction and which of those names the
 * factory can build. The naming functions are static and work without a match, while
 * createArmature depends on what a running match has loaded into the shared factory instance.
 * Building is therefore tried while a fixture is alive, and once more after its match has ended.
 */
#include <gmock/gmock.h>

#include "engine/gameEngine/S_FuseloArmatureFactory.h"
#include "engine/match/gameMode/S_IGameMode.h"
#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/input/InputEvents.h"
#include "support/MatchFixture.h"
#include "widgets/AbstractUI.h"
#include "widgets/UIEvent.h"

namespace fuselo {
namespace {

using Factory = S_FuseloArmatureFactory;

bool builds(std::string_view name) {
    return bool(Factory::Instance().createArmature(name));
}

// Returns the message of an Error, or an empty text if the call went through. Other exceptions
// pass on and fail the test.
std::string errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

TEST(ArmatureFactory, NamesTheArtOfEachDirectionAndRightSharesLeftsArt) {
    const struct {
        Direction direction;
        std::string path;
        std::string tail;
    } cases[] = {{Direction::UP, "robot/back/", "_back"},
                 {Direction::LEFT, "robot/side/", "_side"},
                 {Direction::RIGHT, "robot/side/", "_side"},
                 {Direction::DOWN, "robot/front/", "_front"}};
    for (const auto& [direction, path, tail] : cases) {
        EXPECT_EQ(Factory::getArmaturePath(direction), path) << nameOf(direction);
        EXPECT_EQ(Factory::getPathTail(direction), tail) << nameOf(direction);
    }
    // These values have no art of their own, so both functions must throw rather than return a
    // path that leads nowhere.
    for (const Direction other : {Direction::NONE, Direction::VERTICAL, Direction::HORIZONTAL}) {
        EXPECT_EQ(errorOf([=] { Factory::getPathTail(other); }), "Not In path");
        EXPECT_EQ(errorOf([=] { Factory::getArmaturePath(other); }), "Not In path");
    }
}

TEST(ArmatureFactory, AFlagMatchCanBuildEveryArmatureThatTheGameAsksFor) {
    std::vector<std::string> names = {"fuseloProp", "box2", "effect_star", "Flag",
                                      "地图水族馆/可炸物品/机关/欢脱的螃蟹"};
    for (const std::string centre :
         {"bathroom", "baseball", "farm", "polarRegion", "castle", "garden", "aquarium", "toy"}) {
        names.push_back("center_" + centre);
    }
    for (const Direction direction : FOUR_DIRECTIONS) {
        // For LEFT this adds names such as robot/side/main_armature, vehicle/frog/frog_side,
        // hammer_side and glove_side_1. RIGHT adds the same eleven names again, which does no
        // harm.
        const std::string tail = Factory::getPathTail(direction);
        names.push_back(Factory::getArmaturePath(direction) + "main_armature");
        for (const std::string ride : {"frog", "skate", "sealion", "tractor"}) {
            names.push_back(concat("vehicle/", ride, "/", ride, tail));
        }
        for (const std::string weapon : {"hammer", "terminalHammer", "laser"}) {
            names.push_back(weapon + tail);
        }
        for (int length = 1; length <= 3; ++length) {
            names.push_back("glove" + tail + "_" + std::to_string(length));
        }
    }
    MatchFixture match({.mode = "greenZone"});
    for (const std::string& name : names) {
        EXPECT_TRUE(builds(name)) << name;
    }
}

TEST(ArmatureFactory, KeepsWhatItLoadedForTheNextLevelAndForgetsItWithTheMatch) {
    MatchFixture match({.bare = true});
    // Winning and going on to the next level must not cost the factory its art, so both names
    // still build below.
    match.game().modeController->win();
    match.awaitResult();
    match.nextLevel();
    EXPECT_TRUE(builds("robot/side/main_armature"));
    EXPECT_TRUE(builds("fuseloProp"));

    match.press('P');
    match.view().pauseHelp()->dispatchEvent(UIEvent::MAIN_MENU);
    match.frames(1);
    ASSERT_FALSE(match.screens->game);
    // A name that is no longer loaded gives an empty result and no exception. The same two names
    // were built above, so it is the end of the match that makes the difference.
    EXPECT_FALSE(builds("robot/side/main_armature"));
    EXPECT_FALSE(builds("fuseloProp"));
}

}  // namespace
}  // namespace fuselo
