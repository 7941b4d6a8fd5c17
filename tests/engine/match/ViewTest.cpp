/*
 * Runs whole matches and checks what their view shows: the drawing order of the floor, the
 * viewport, the light at night and the coming and going of fireworks. Emitters are found among the
 * view's children and brightness is read from screenshots, so the tests judge the picture and not
 * the code that makes it. Several tests go on to a second level or game, because leftovers of the
 * first would only show there.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "engine/extensions/PDParticleSystem.h"
#include "engine/gameEngine/GridGeometry.h"
#include "engine/match/gameMode/S_IGameMode.h"
#include "engine/match/particles/S_ParticleManager.h"
#include "foundation/MainPlacement.h"
#include "foundation/RootConstants.h"
#include "platform/display/Stage.h"
#include "platform/gpu/GpuView.h"
#include "support/MatchFixture.h"

namespace fuselo {
namespace {

// Looks at direct children only. The pointers are borrowed from the view, so the tests ask again
// after frames have run and do not keep the list.
std::vector<const ParticleSystem*> emittersOf(const MatchFixture& match) {
    std::vector<const ParticleSystem*> emitters;
    for (const auto& child : match.view().children()) {
        if (const auto* emitter = dynamic_cast<const ParticleSystem*>(child.get())) {
            emitters.push_back(emitter);
        }
    }
    return emitters;
}

// The cast is unchecked, so every emitter in the view has to be a PDParticleSystem. A burst counts
// only once more than 50 of its sparks are alive.
bool isBurst(const ParticleSystem* emitter) {
    return static_cast<const PDParticleSystem*>(emitter)->dropMode && emitter->numParticles() > 50;
}

/// The green channel in the middle of each cell.
std::vector<double> sample(MatchFixture& match, const std::vector<Cell>& cells) {
    const auto picture = match.host.screenshot();
    std::vector<double> values;
    for (const Cell cell : cells) {
        // A cell is 30 points wide, so 15 leads to its middle. The matrix takes that point from
        // the view to the pixels of the screenshot.
        const Point point = match.view().matrix().apply(cornerOf(cell) + Point{15, 15});
        values.push_back(picture->pixel(int(point.x), int(point.y)) >> 8U & 0xFFU);
    }
    return values;
}

// The children are added in reverse. a is highest and d lowest, while b and c are only 0.6 apart,
// which is less than a pixel, so x decides and b at 10 comes before c at 90.
TEST(View, SortsTheFloorByRowAndWithinAPixelByColumn) {
    MatchFixture match;
    SpriteProxy& floor = *match.view().floorContainer();
    floor.removeChildren();
    const std::pair<const char*, Point> places[] = {
        {"d", {0, 52}}, {"c", {90, 50}}, {"b", {10, 50.6}}, {"a", {200, 20}}};
    for (const auto& [name, place] : places) {
        const auto child = create<Container>();
        child->setName(name);
        child->setPosition(place);
        floor.addChild(child);
    }
    match.frames(5);
    std::string order;
    for (const auto& child : floor.children()) {
        order += child->name();
    }
    EXPECT_EQ(order, "abcd");
}

TEST(View, SortsAFloorOfManyChildrenWhoseRowsFormACycleAndKeepsTiesInTheirOrder) {
    MatchFixture match;
    SpriteProxy& floor = *match.view().floorContainer();
    floor.removeChildren();
    const auto add = [&](const std::string& name, Point place) {
        const auto child = create<Container>();
        child->setName(name);
        child->setPosition(place);
        floor.addChild(child);
    };
    // Each of the chain is within a pixel of its neighbours, so they go by column, but more than
    // a pixel from the next but one: the order goes round in a circle. Ties are spread among them.
    constexpr int CHAIN = 24;
    int tieCount = 0;
    // Higher links lie lower down but further left. So c1 goes before c0 and c2 before c1 by
    // column, yet c0 goes before c2 by row, since 1.2 is more than a pixel.
    for (int link = CHAIN - 1; link >= 0; --link) {
        add("c" + std::to_string(link), {300.0 - 10 * link, 100 + 0.6 * link});
        if (link % 4 == 0) {
            add("t" + std::to_string(tieCount++), {40, 104});
        }
    }
    match.frames(5);

    std::vector<std::string> ties;
    std::set<std::string> names;
    const auto& children = floor.children();
    for (std::size_t index = 0; index < children.size(); ++index) {
        const DisplayObject& child = *children[index];
        names.insert(child.name());
        if (child.name().starts_with('t')) {
            ties.push_back(child.name());
        }
        // No order can suit every pair of a circle, so only neighbours are compared. Truncation
        // makes any difference below one pixel count as the same row or column.
        if (index > 0) {
            const DisplayObject& before = *children[index - 1];
            const double lower = std::trunc(child.y() - before.y());
            EXPECT_TRUE(lower > 0 || (lower == 0 && std::trunc(child.x() - before.x()) >= 0))
                << before.name() << " is drawn before " << child.name();
        }
    }
    // Together these two show that sorting has neither lost a child nor put one in twice.
    EXPECT_EQ(std::ssize(children), CHAIN + tieCount);
    EXPECT_EQ(names.size(), children.size());
    EXPECT_EQ(ties, (std::vector<std::string>{"t0", "t1", "t2", "t3", "t4", "t5"}));
}

// Scale and offset are set before the resize, which makes the viewport take them up. Of the width
// of 1500, 50 are left free on each side, which gives 1400.
TEST(View, TheGpuViewportFollowsTheWindow) {
    MatchFixture match({.gpu = true});
    MainPlacement::scale = 2;
    MainPlacement::mainMCOffset = 50;
    theStage().resize(1500, 1020);
    EXPECT_EQ(GpuView::current()->viewport(), (Rect{50, 0, 1400, 1020}));
}

// The same key is pressed without and with the switch, so the switch alone makes the difference.
// With it on, the key loses the level.
TEST(View, CheatKeysWorkOnlyWithTheirSwitch) {
    MatchFixture match({.gpu = true});
    match.press('2');
    EXPECT_FALSE(match.game().isGameOver);
    RootConstants::_cheat_ = true;
    match.press('2');
    EXPECT_EQ(match.awaitResult(), GameResult::LEVEL_RESTART);
}

TEST(Night, LightsTheSameSpotAroundTheRobotOnBothRenderersOnEveryLevel) {
    // Two cells to each side of the robot, and one far away.
    const std::vector<Cell> cells{{2, 5}, {6, 5}, {4, 3}, {4, 7}, {14, 11}};
    const auto look = [&](bool gpu, bool night) {
        MatchFixture match({.gpu = gpu, .night = night, .bare = true});
        // Wins the first level and looks at the second, so the light has to survive a change of
        // level.
        match.game().modeController->win();
        match.awaitResult();
        match.nextLevel();
        match.place(0, {4, 5});
        match.frames(1);
        return sample(match, cells);
    };
    // One daytime picture serves as the base for both renderers. Dividing by it removes the
    // floor's own colours, so only the darkening remains: about 0.69 two cells from the robot and
    // 0.18 far away.
    const auto day = look(false, false);
    for (const bool gpu : {false, true}) {
        const auto night = look(gpu, true);
        for (std::size_t index = 0; index < cells.size(); ++index) {
            EXPECT_NEAR(night[index] / day[index], index < 4 ? 0.69 : 0.18, 0.04)
                << "gpu " << gpu << ", cell " << index;
        }
    }
}

TEST(Fireworks, RiseOverTheCastleAndBurstOnlyOnTheGpu) {
    {
        MatchFixture native({.arena = "Castle"});
        EXPECT_FALSE(native.host.runUntil([&] { return !emittersOf(native).empty(); }, 15));
    }
    MatchFixture match({.arena = "Castle", .gpu = true});
    // The first launch falls between 10.7 and 10.9 seconds. The other renderer shows no emitter
    // even within 15.
    match.host.runSeconds(10.7);
    EXPECT_TRUE(emittersOf(match).empty());
    match.host.runSeconds(0.2);
    ASSERT_EQ(emittersOf(match).size(), 1U);
    const double launchY = emittersOf(match)[0]->emitterY;

    ASSERT_TRUE(
        match.host.runUntil([&] { return std::ranges::any_of(emittersOf(match), isBurst); }, 4));
    const auto emitters = emittersOf(match);
    // y grows downwards, so a burst above the launch has the smaller value. It must lie 85 to 145
    // points higher.
    EXPECT_NEAR(launchY - (*std::ranges::find_if(emitters, isBurst))->emitterY, 115, 30);
}

// Three launches give only two emitters, so the third finds no place. The level ends while the
// trails are still rising; if they went on counting as busy, the second level would show fewer
// than two.
TEST(Fireworks, TrailsCutOffByTheLevelsEndDoNotBlockTheNextLevel) {
    MatchFixture match({.gpu = true});
    for (int level = 1; level <= 2; ++level) {
        for (int launch = 0; launch < 3; ++launch) {
            match.view().particle()->startFireWorkParticle(200, 300, 260);
        }
        match.frames(10);
        EXPECT_EQ(emittersOf(match).size(), 2U) << "level " << level;
        match.game().modeController->win();
        match.awaitResult();
        match.nextLevel();
        EXPECT_TRUE(emittersOf(match).empty());
    }
}

TEST(Fireworks, AGameThatEndsInMidBurstIsClearedAndTheNextGameFiresAgain) {
    MatchFixture match({.gpu = true});
    for (int game = 1; game <= 2; ++game) {
        S_ParticleManager& particles = *match.view().particle();
        particles.startFireWorkParticle(200, 300, 260);
        ASSERT_TRUE(
            match.host.runUntil([&] { return std::ranges::any_of(emittersOf(match), isBurst); }, 4))
            << "game " << game;
        // Launches a second rocket during the burst, so that the game ends with both a burst and a
        // trail in the air.
        particles.startFireWorkParticle(200, 300, 260);
        match.frames(5);
        ASSERT_EQ(emittersOf(match).size(), 2U) << "game " << game;

        // The game is disposed with both emitters alive. The next one must start without them, and
        // the second round of the loop shows that it can fire up to a burst again.
        match.game().dispose();
        match.frames(2);
        EXPECT_FALSE(match.screens->game);
        if (game == 1) {
            match.startGame();
            EXPECT_TRUE(emittersOf(match).empty());
        }
    }
}

}  // namespace
}  // namespace fuselo
