/*
 * Checks the arena layouts and the way they become a playable map. The first tests read layout
 * files as text codes, one for each cell, and test closure, reachability and free starts without a
 * running game. The others build real arenas through BareArena, covering malformed text, portal
 * pairing, row-by-row building and box designs in each mode. The last ones run every arena with
 * robots playing and take it down midway.
 */
#include <map>
#include <set>

#include "foundation/utils/Tool.h"
#include "legacy/maps/BareArena.h"
#include "legacy/maps/MapMaster.h"
#include "legacy/maps/mapData/AbstractMapSet.h"
#include "legacy/maps/mapData/ArenaMapData.h"
#include "legacy/maps/mapData/Layouts.h"
#include "legacy/maps/platform/Portal.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/tween/Tween.h"

namespace fuselo::legacy {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;

using Codes = std::map<Cell, std::string>;

// Gives every cell of the grid an entry, so at() succeeds for any cell inside it and throws for
// one outside.
Codes codesOf(std::string_view layoutName) {
    const Ref<Clip> layout = Layouts::load(layoutName);
    Codes codes;
    for (int x = 0; x < GameConfig::MAP_WIDTH; ++x) {
        for (int y = 0; y < GameConfig::MAP_HEIGHT; ++y) {
            codes[{x, y}] = Layouts::codeAt(*layout, {x, y});
        }
    }
    return codes;
}

// Works on its own copy, so the caller's codes stay whole. It matches by prefix: "belt" keeps
// "belt_1" and any other belt piece.
Codes only(Codes codes, std::string_view start) {
    std::erase_if(codes, [&](const auto& entry) { return !entry.second.starts_with(start); });
    return codes;
}

bool isSolid(const std::string& code) {
    return code.starts_with("fixedProp") || code.starts_with("toyHand") || code == "centerProp" ||
           code == "holdProp";
}

// A flood fill with a stack. The border must be solid, since at() throws as soon as the fill steps
// off the grid.
CellSet reachableFrom(Cell start, const Codes& codes) {
    CellSet reached{start};
    for (std::vector<Cell> open{start}; !open.empty();) {
        const Cell cell = open.back();
        open.pop_back();
        for (const Cell step : Tool::DIRECTIONS) {
            // The insertion succeeds only the first time a cell is met, so each cell is queued
            // once and the loop ends.
            if (!isSolid(codes.at(cell + step)) && reached.insert(cell + step).second) {
                open.push_back(cell + step);
            }
        }
    }
    return reached;
}

void expectPlayable(const Codes& codes) {
    for (const auto& [cell, code] : codes) {
        // Has to come before the flood fill: a failed ASSERT leaves this function, and an open
        // ring would let the fill run off the grid.
        ASSERT_TRUE(isInsideRing(cell) || isSolid(code)) << "the ring is open";
    }
    const CellSet reached = reachableFrom({1, 1}, codes);
    for (const auto& [cell, code] : codes) {
        EXPECT_TRUE(isSolid(code) || reached.contains(cell)) << cell.x << "," << cell.y;
    }
    for (const Cell corner : GameConfig::ROBOT_ARCADE_POSITION) {
        // Both steps point inwards. For the corner {1, 1} the cells are {1, 1}, {2, 1} and {1, 2},
        // so a robot can leave its start in two directions.
        const Cell across{corner.x == 1 ? 1 : -1, 0};
        const Cell down{0, corner.y == 1 ? 1 : -1};
        for (const Cell cell : {corner, corner + across, corner + down}) {
            EXPECT_EQ(codes.at(cell), "null");
        }
    }
    for (const Direction way : FOUR_DIRECTIONS) {
        // Forms a prefix such as "slidePlatright" from the direction, then asks for two empty
        // cells ahead of each such piece.
        const std::string table = "slidePlat" + toLower(std::string(nameOf(way)));
        for (const auto& [cell, code] : only(codes, table)) {
            EXPECT_EQ(codes.at(cell + getStep(way)), "null");
            EXPECT_EQ(codes.at(cell + getStep(way) * 2), "null");
        }
    }
}

TEST(OldLayouts, AllAreClosedConnectedAndFairToStartIn) {
    HeadlessHost host;
    const std::vector<std::string> files = findFiles(assetPath("legacy/layouts"), ".txt");
    EXPECT_THAT(files, SizeIs(6 * 6 + 2));
    // The first stage sets the pattern: all candy factories must have the same belt on the same
    // cells.
    const Codes track = only(codesOf("CandyFactoryStage1"), "belt");
    for (const std::string& file : files) {
        const std::string name = fileStem(file);
        SCOPED_TRACE(name);
        const Codes codes = codesOf(name);
        expectPlayable(codes);

        const Codes centres = only(codes, "centerProp");
        // Must stop the test on failure, since centres.begin() is dereferenced below.
        ASSERT_THAT(centres, SizeIs(1));
        if (name.starts_with("CandyFactory")) {
            EXPECT_EQ(only(codes, "belt"), track);
            EXPECT_EQ(codes.at(centres.begin()->first + Cell{1, 3}), "belt_1");
        }
        for (const char* portal : {"portal_1", "portal_2"}) {
            EXPECT_THAT(only(codes, portal), SizeIs(name.starts_with("Cinema") ? 2 : 0));
        }
    }
}

/// An empty grid with a few signs in it.
std::string gridWith(const Codes& signs) {
    std::string text;
    // Rows are the outer loop here, because each line of the text is one row from left to right.
    for (int y = 0; y < GameConfig::MAP_HEIGHT; ++y) {
        for (int x = 0; x < GameConfig::MAP_WIDTH; ++x) {
            text += (signs.contains({x, y}) ? signs.at({x, y}) : ".") + " ";
        }
        text += "\n";
    }
    return text;
}

using OldArena = BareArena;

TEST_F(OldArena, AMalformedLayoutIsAnErrorThatNamesIt) {
    begin();
    const std::pair<std::string, std::string> CASES[] = {
        {"// a note\n# # #", "broken.txt:2: a row needs 17 cells"},
        {gridWith({{{2, 3}, "?"}}), "broken.txt:4: unknown sign '?'"},
        {gridWith({}) + gridWith({}), "broken.txt: a layout needs 15 rows"},
        {gridWith({}), "broken.txt: there is no candy machine"},
        {gridWith({{{2, 2}, "C"}, {{8, 2}, "C"}}), "broken.txt: there is more than one"},
        {gridWith({{{2, 2}, "C"}, {{3, 5}, "1"}, {{3, 6}, "1"}}), "broken.txt: 'belt_1' has no"},
        {gridWith({{{2, 2}, "C"}, {{3, 5}, "1"}, {{3, 7}, "2"}}),
         "broken.txt: the belt has a gap"}};
    for (const auto& broken : CASES) {
        auto* data = game->make<CandyFactoryMapData>(game->mapMaster, game.get());
        // Parsing runs inside the lambda too, so an error from either the text or the map data is
        // caught. Each case has its own data object, as a failed one may be half filled.
        EXPECT_THAT([&] { data->setData(*Layouts::parse(broken.first, "broken.txt")); },
                    ThrowsMessage<DataError>(HasSubstr(broken.second)));
    }
    EXPECT_THAT([] { Layouts::load("NoStage"); }, ThrowsMessage<DataError>(HasSubstr("NoStage")));
    EXPECT_THROW(AbstractMapSet::make("Moon", game->mapMaster, game.get()), LookupError);
}

TEST_F(OldArena, OnlyTheFirstTwoPortalsOfAColourArePaired) {
    begin();
    const Codes signs{{{3, 3}, "A"}, {{5, 3}, "A"}, {{7, 3}, "A"}, {{4, 6}, "B"}};
    game->make<CinemaMapData>(game->mapMaster, game.get())
        ->setData(*Layouts::parse(gridWith(signs), "portals"));
    // The cast to a reference throws if the platform is not a portal, so a wrong tile fails the
    // test instead of passing as unpaired.
    const auto partner = [&](Cell cell) {
        return dynamic_cast<Portal&>(*map().getPlatForm(cell)).associatedPortal;
    };
    EXPECT_EQ(partner({3, 3}), map().getPlatForm({5, 3}));
    EXPECT_EQ(partner({5, 3}), map().getPlatForm({3, 3}));
    // The third A finds its colour already paired, and the single B has no second one.
    EXPECT_EQ(partner({7, 3}), nullptr);
    EXPECT_EQ(partner({4, 6}), nullptr);
}

TEST_F(OldArena, IsBuiltARowATickAndStopsWithItsBuilder) {
    // Counts boxes in the outermost column, where the closed ring has one in every row, so the
    // count equals the rows built so far.
    const auto builtRows = [&] {
        return std::ranges::count_if(map().mapArr[0], [](const Grid& grid) { return grid.box; });
    };
    build();
    // Three rows in 0.35 seconds fit one row each tenth of a second, with the fourth still due.
    host.runSeconds(0.35);
    EXPECT_EQ(builtRows(), 3);
    game->mapMaster->dispose();
    // Long enough for the remaining rows, so a builder still ticking after disposal would raise
    // the count.
    host.runSeconds(3);
    EXPECT_EQ(builtRows(), 3);
    EXPECT_FALSE(game->isStarted());
}

TEST_F(OldArena, AnAreaHasItsOwnDesignsAndHoldsTreasureInBlockHit) {
    for (const std::string mode : {"arcade", "blockHit"}) {
        build(mode, "CandyFactory");
        // The box is asked for between build and finishLoading, while the map is still being set
        // up.
        game->mapMaster->setUnfixedProb({3, 1}, 1, 2);
        finishLoading();
        EXPECT_THAT(map().getBox({3, 1})->frame(),
                    testing::AnyOfArray(mode == "arcade" ? std::vector{30, 31}
                                                         : std::vector{Box::TREASURE_FRAME}));
    }
}

// The box pictures that belong to one arena. The breakable range includes both ends, and the
// centre has a frame of its own.
struct ArenaFrames {
    std::string name;
    std::set<int> fixed;
    int firstBreakable;
    int lastBreakable;
    int centre;
};

// GoogleTest prints the parameter through this, and the suite below takes its test names from that
// output, so it must be a plain name.
void PrintTo(const ArenaFrames& arena, std::ostream* out) {
    *out << arena.name;
}

class EveryOldArena : public BareArena, public testing::WithParamInterface<ArenaFrames> {};

TEST_P(EveryOldArena, BuildsInEveryModeFromItsOwnDesigns) {
    const ArenaFrames& arena = GetParam();
    for (const std::string mode : {"arcade", "kill", "greenZone", "blockHit", "soccer", "pacMan",
                                   "water", "speed", "collect", "painting"}) {
        SCOPED_TRACE(mode);
        start(mode, arena.name);
        std::set<int> fixed;
        std::set<int> breakable;
        // Sorts the frames in use by whether the box can be broken, and checks on the way that a
        // box blocks its path node and shares its cell with no robot.
        for (const Cell cell : cellsWhere(&Grid::box)) {
            const Box& box = *map().getBox(cell);
            EXPECT_TRUE(node(cell).isBlock);
            EXPECT_THAT(map().getRobot(cell), IsEmpty());
            (box.isExist ? breakable : fixed).insert(box.frame());
        }
        // A cell marked as fixed must have its box by now.
        EXPECT_THAT(cellsWhere([](const Grid& grid) { return grid.fixedBox > 0 && !grid.box; }),
                    IsEmpty());
        // Removing the centre proves that it was there. What remains must be exactly two designs
        // from the arena's own: {1, 3, 24} in BirthdayParty becomes {1, 3}, which fits {1, 2, 3}.
        EXPECT_EQ(fixed.erase(arena.centre), 1u);
        EXPECT_THAT(fixed, testing::AllOf(SizeIs(2), testing::IsSubsetOf(arena.fixed)));

        if (mode == "blockHit") {
            EXPECT_THAT(breakable, testing::ElementsAre(Box::TREASURE_FRAME));
        } else if (mode == "pacMan" || (mode == "soccer" && arena.name != "BirthdayParty")) {
            EXPECT_THAT(breakable, IsEmpty());
        } else if (game->worldSet->mapData->unfixNum > 0) {
            ASSERT_THAT(breakable, SizeIs(2));
            EXPECT_GE(*breakable.begin(), arena.firstBreakable);
            EXPECT_LE(*breakable.rbegin(), arena.lastBreakable);
        }
        frames(40);
    }
}

TEST_P(EveryOldArena, IsPlayedByItsRobotsAndTakenDownMidway) {
    withAI = true;
    start("kill", GetParam().name, "hard");
    host.runSeconds(25);
    // Shows that the match really ran, so that the disposal below hits it in the middle of play.
    EXPECT_GT(game->pastTime, 20);
    game->dispose();
    // Gives anything left behind time to act before the tweens are counted.
    host.runSeconds(4);
    EXPECT_EQ(tweens().activeCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(, EveryOldArena,
                         testing::Values(ArenaFrames{"BirthdayParty", {1, 2, 3}, 5, 12, 24},
                                         ArenaFrames{"CandyFactory", {25, 26, 28}, 29, 34, 48},
                                         ArenaFrames{"Cinema", {49, 51}, 53, 56, 72},
                                         ArenaFrames{"Zoo", {73, 77}, 80, 83, 96},
                                         ArenaFrames{"LuxuryStores", {97, 99}, 101, 106, 120},
                                         ArenaFrames{
                                             "MagicLibrary", {121, 122, 124}, 126, 128, 144}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace fuselo::legacy
