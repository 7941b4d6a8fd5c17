// While the game runs a layout is checked only for its layers and codes, so every shipped one is
// built and checked here.

#include <deque>
#include <filesystem>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/gameEngine/GridGeometry.h"
#include "engine/maps/S_Box.h"
#include "engine/maps/center/S_BathroomCenter.h"
#include "engine/maps/mapdata/S_AbstractMapAsset.h"
#include "engine/maps/platform/S_DivingBoard.h"
#include "engine/maps/platform/S_IcePlatform.h"
#include "engine/maps/platform/S_RailWayPlatform.h"
#include "engine/maps/platform/S_Rebound.h"
#include "foundation/data/GameStage.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "support/MatchFixture.h"
#include "support/TemporaryFolder.h"

namespace fuselo {

namespace {

// The layout with this number is loaded in soccer mode, those with lower numbers in arcade mode.
constexpr int SOCCER_LAYOUT = 4;
constexpr int FEWEST_FLAG_CELLS = 6;
constexpr int SHORTEST_CRAB_LANE = 7;
// Counts the straight rails between two curves, not the curves themselves.
constexpr int FEWEST_CELLS_BETWEEN_CURVES = 3;
constexpr int SHORTEST_BUBBLE_RUN = 2;

using Choice = std::tuple<std::string_view, int>;
using CellTest = std::function<bool(Cell)>;

// For ("Empty", 1) this gives S_Empty_CONFIG1. It also names the test instances, so it must
// consist of letters, digits and underscores.
std::string layoutName(const Choice& choice) {
    return concat("S_", std::get<0>(choice), "_CONFIG", std::to_string(std::get<1>(choice)));
}

/// The game's own assets but for one layout, whose text the test gives.
struct AssetsWithLayout {
    AssetsWithLayout(std::string_view name, std::string_view text) {
        namespace fs = std::filesystem;
        const fs::path arenas = fs::path(folder.path) / "arenas";
        // This has to be a real folder. If arenas were linked like the other entries, replacing a
        // layout would change the game's own files.
        fs::create_directory(arenas);
        // The paths are made absolute because a relative link would be resolved from the temporary
        // folder.
        for (const auto& entry : fs::directory_iterator(fs::absolute(assetPath()))) {
            if (entry.path().filename() != "arenas") {
                fs::create_symlink(entry.path(), folder.path / entry.path().filename());
            }
        }
        for (const auto& entry : fs::directory_iterator(fs::absolute(assetPath("arenas")))) {
            fs::create_symlink(entry.path(), arenas / entry.path().filename());
        }
        layout = arenas / concat(name, ".tmx");
        // The entry is still a link to the shipped layout, so it is removed before the new text is
        // written in its place.
        fs::remove(layout);
        writeFileSafely(layout, text);
        // The asset folder is global, so it is switched last, when the links and the new layout
        // are in place.
        setAssetFolder(folder.path);
    }
    // A copy would change the global asset folder a second time when destroyed, possibly while the
    // first object is still in use.
    AssetsWithLayout(const AssetsWithLayout&) = delete;
    AssetsWithLayout& operator=(const AssetsWithLayout&) = delete;
    // The body runs before the members are destroyed, so the setting no longer names the temporary
    // folder when that goes.
    ~AssetsWithLayout() { setAssetFolder(""); }

    TemporaryFolder folder;
    // The full path of the replaced layout, with which the expected error messages begin.
    std::string layout;
};

/// The steps to every cell that can be reached.
std::map<Cell, int> walkFrom(Cell start, const CellTest& passable) {
    // A breadth-first search: cells leave the queue in order of distance, so the first count
    // stored for a cell is its shortest. The start counts as 0 steps and is not tested against
    // `passable`; cells of the outer ring are left out.
    std::map<Cell, int> steps{{start, 0}};
    for (std::deque<Cell> open{start}; !open.empty(); open.pop_front()) {
        for (const Direction direction : FOUR_DIRECTIONS) {
            const Cell next = open.front() + getStep(direction);
            // The emplace comes last, so a blocked cell is not recorded, and it fails for a cell
            // already seen, which keeps that cell from being queued twice.
            if (isInsideRing(next) && passable(next) &&
                steps.emplace(next, steps[open.front()] + 1).second) {
                open.push_back(next);
            }
        }
    }
    return steps;
}

// Loads one shipped layout for each parameter and offers the rules as separate checks. A check for
// the arena's own kind of hazard fills `hazards`, which checkCorners then reads, so it has to run
// first.
class Layout : public testing::TestWithParam<Choice> {
protected:
    /// The game draws its layout, so try seeds until it draws this one.
    void SetUp() override {
        const auto [arena, number] = GetParam();
        // On the first pass there is no match yet, and the short circuit keeps data() from being
        // called. Later passes compare the layout that the last seed drew.
        for (std::uint64_t seed = 1; !match || data().layoutName() != layoutName(GetParam());
             ++seed) {
            // Seeds 1 to 49 are tried; a layout that none of them draws fails the test and does
            // not loop forever.
            ASSERT_LT(seed, 50U);
            // The layout is known before loading, so the unwanted draws are thrown away without
            // paying for it.
            match.emplace(MatchSetup{.mode = number == SOCCER_LAYOUT ? "soccer" : "arcade",
                                     .arena = std::string(arena),
                                     .load = false,
                                     .seed = seed});
        }
        match->finishLoading();
    }

    const S_AbstractMapAsset& data() const { return *match->game().worldSet; }
    S_Map& map() const { return match->map(); }
    bool isArena(std::string_view name) const { return std::get<0>(GetParam()) == name; }

    bool hasTile(Cell cell) const { return data().layer("base").gid(cell.x, cell.y) != 0; }
    // A box whose isExist is false counts as fixed. A tile without one may or may not hold a box,
    // so such a cell is neither fixed nor always open.
    bool isFixed(Cell cell) const { return map().getBox(cell) && !map().getBox(cell)->isExist; }

    /// Free however full the arena is drawn.
    bool isAlwaysOpen(Cell cell) const { return !hasTile(cell) && !isFixed(cell); }
    // A cell without a platform gives a null pointer, which the cast turns into false.
    bool isIce(Cell cell) const {
        return dynamic_cast<S_IcePlatform*>(map().getIgnorePlatform(cell));
    }
    // Turns a tile number into a code that counts from 1: with a start index of 40, tile 41 gives
    // 2. An empty cell has tile 0 and so comes out at 0 or below, which is why callers test for
    // more than 0.
    int organCode(Cell cell) const {
        return data().layer("organ").gid(cell.x, cell.y) - data().organStartIndex() + 1;
    }
    std::vector<Cell> organs() const {
        return map().findCells([&](Cell cell) { return organCode(cell) > 0; });
    }

    // Collects the cells from `from` onwards, itself included, up to the first that is not
    // passable or lies outside the scene. The result is empty if `from` itself is not passable.
    std::vector<Cell> run(Cell from, Cell step, const CellTest& passable) const {
        std::vector<Cell> cells;
        for (; !S_Map::isOutOfScene(from) && passable(from); from = from + step) {
            cells.push_back(from);
        }
        return cells;
    }

    /// Each checks one kind of hazard, and adds the cells that it can reach to `hazards`.
    void checkBoards();
    void checkCrabs();
    void checkTrains();
    void checkBubbles();

    void checkRingAndPieces() const;
    void checkCorners() const;
    void checkConnected() const;
    void checkRebounds() const;

    // Optional because SetUp replaces the match for each seed it tries.
    std::optional<MatchFixture> match;
    std::set<Cell> hazards;
};

void Layout::checkRingAndPieces() const {
    // An assertion that stops here, because the first anchor is read below.
    ASSERT_EQ(data().centerAnchors().size(), 1U);
    for (int x = 0; x < GameConfig::MAP_WIDTH; ++x) {
        for (int y = 0; y < GameConfig::MAP_HEIGHT; ++y) {
            const Cell cell{x, y};
            SCOPED_TRACE(testing::PrintToString(cell));
            const Cell inBlock = cell - data().centerAnchors()[0];
            // The center covers three cells to the right and three upwards from its anchor: for
            // (7,8) that is x 7 to 9 and y 6 to 8.
            const bool center = inBlock.x >= 0 && inBlock.x < 3 && inBlock.y <= 0 && inBlock.y > -3;
            // Each condition adds 0 or 1. With the tile added below, a sum of 2 means that two
            // things claim the same cell.
            const int pieces = center + map().isRebound(cell) + (organCode(cell) > 0);
            EXPECT_LE(pieces + hasTile(cell), 1) << "two things share the cell";
            EXPECT_TRUE(isInsideRing(cell) || (hasTile(cell) && isFixed(cell))) << "a gap";
        }
    }
}

void Layout::checkCorners() const {
    std::set<int> waysToCenter;
    for (const Cell corner : GameConfig::ROBOT_ARCADE_POSITION) {
        SCOPED_TRACE(testing::PrintToString(corner));
        // Points from the corner into the arena: (1,1) gives (1,1), so the pocket is (1,1), (2,1)
        // and (1,2); a corner on the far side gets -1.
        const Cell inwards{corner.x == 1 ? 1 : -1, corner.y == 1 ? 1 : -1};
        for (const Cell cell : {corner, corner + Cell{inwards.x, 0}, corner + Cell{0, inwards.y}}) {
            EXPECT_TRUE(isAlwaysOpen(cell)) << "no pocket to hide in";
            EXPECT_FALSE(hazards.contains(cell) || organCode(cell) > 0) << "a hazard";
        }
        // A corner with no way to the center keeps this value and so differs hugely from one that
        // has a way.
        int shortest = 1000;
        // The middle of the three by three block: (8,7) for an anchor at (7,8).
        const Cell middle = data().centerAnchors().at(0) + Cell{1, -1};
        // Boxes that are not fixed count as passable here, so what is compared is the length of
        // the way once they are cleared.
        for (const auto& [cell, steps] : walkFrom(corner, [&](Cell c) { return !isFixed(c); })) {
            // Two cells from the middle is the band directly around the center's block.
            if (std::abs(cell.x - middle.x) <= 2 && std::abs(cell.y - middle.y) <= 2) {
                shortest = std::min(shortest, steps);
            }
        }
        waysToCenter.insert(shortest);
    }
    // The set is sorted, so its last entry less its first is the gap between the worst and the
    // best corner.
    EXPECT_LE(*waysToCenter.rbegin() - *waysToCenter.begin(), 2) << "the corners are unequal";
}

void Layout::checkConnected() const {
    // Ice is left out, so no part of the arena may depend on crossing it.
    const auto solid = [&](Cell cell) { return !isFixed(cell) && !isIce(cell); };
    const auto reached = walkFrom({1, 1}, solid);
    // Comparing lists and not counts makes a failure print the cells that are cut off.
    EXPECT_EQ(map().findCells([&](Cell cell) { return solid(cell) && !reached.contains(cell); }),
              std::vector<Cell>());
}

void Layout::checkRebounds() const {
    const auto walls = map().findCells([&](Cell cell) { return map().isRebound(cell); });
    EXPECT_FALSE(walls.empty());
    for (const Cell wall : walls) {
        for (const auto& [cell, turns] : map().getGrid(wall).rebound->sensitiveArea) {
            // A cell of a rebound's sensitive area must not be filled by a fixed box, unless it
            // belongs to the outer ring.
            EXPECT_TRUE(!isInsideRing(cell) || !isFixed(cell)) << testing::PrintToString(cell);
        }
    }
    // In this layout each tile must be a fixed box, so nothing is left to chance.
    EXPECT_EQ(map().findCells([&](Cell cell) { return hasTile(cell) && !isFixed(cell); }),
              std::vector<Cell>());
}

void Layout::checkBoards() {
    // Indexed by the organ's code less 1, so code 1 throws to the left and code 3 to the right.
    // The order must match the codes in the layouts.
    constexpr Direction WAYS[] = {Direction::LEFT, Direction::UP, Direction::RIGHT,
                                  Direction::DOWN};
    for (const Cell board : organs()) {
        for (const int cells : S_DivingBoard::THROW_CELLS) {
            const Cell landing = board + getStep(WAYS[organCode(board) - 1]) * cells;
            // A landing must be free however the boxes are drawn, and must not hold another board.
            EXPECT_TRUE(isInsideRing(landing) && isAlwaysOpen(landing) && organCode(landing) <= 0)
                << testing::PrintToString(landing);
            hazards.insert(landing);
        }
    }
}

void Layout::checkCrabs() {
    for (const Cell crab : organs()) {
        // Code 1 makes the lane horizontal, another code vertical.
        const Cell step = organCode(crab) == 1 ? Cell{1, 0} : Cell{0, 1};
        // Both runs below include the crab's own cell, and the set counts it once: three cells on
        // either side make a lane of 7.
        std::set<Cell> lane;
        for (const Cell way : {step, step * -1}) {
            const auto cells = run(crab, way, [&](Cell cell) { return isAlwaysOpen(cell); });
            // The lane must end at a fixed box. One that could be missing would let the crab run
            // further than was measured.
            EXPECT_TRUE(isFixed(cells.back() + way)) << testing::PrintToString(crab);
            lane.insert(cells.begin(), cells.end());
        }
        EXPECT_GE(std::ssize(lane), SHORTEST_CRAB_LANE) << testing::PrintToString(crab);
        hazards.merge(lane);
    }
}

void Layout::checkTrains() {
    for (const Cell start :
         map().findCells([&](Cell c) { return organCode(c) == 1 || organCode(c) == 2; })) {
        // Codes 1 and 2 mark where a train starts and which way it leaves; other organ cells are
        // visited just by following the rails.
        const Direction first = organCode(start) == 1 ? Direction::DOWN : Direction::RIGHT;
        Direction way = first;
        Cell cell = start;
        // Starts at the minimum, so the first curve passes whatever its distance from the start.
        int sinceCurve = FEWEST_CELLS_BETWEEN_CURVES;
        // Two laps, so that the gap between the last curve and the first is seen too.
        for (int laps = 0, steps = 0; laps < 2; ++steps) {
            // A track that joins a loop without coming back through the start would otherwise be
            // followed forever.
            ASSERT_LT(steps, 500) << "the train never comes home";
            cell = cell + getStep(way);
            SCOPED_TRACE(testing::PrintToString(cell));
            const auto* rail = dynamic_cast<S_RailWayPlatform*>(map().getIgnorePlatform(cell));
            ASSERT_NE(rail, nullptr);
            hazards.insert(cell);
            if (rail->isCurve()) {
                // The exchange resets the count and hands back the old one: after a curve and two
                // straight rails it yields 2, which is below 3 and fails.
                EXPECT_GE(std::exchange(sinceCurve, 0), FEWEST_CELLS_BETWEEN_CURVES);
                // NONE means that the curve does not join the side the train comes from.
                way = rail->turn(way);
                ASSERT_NE(way, Direction::NONE);
            } else {
                ++sinceCurve;
                // A straight rail must lie along the way of travel: vertical exactly when the step
                // has no x part.
                EXPECT_EQ(rail->direction() == S_RailWayDirection::VERTICLE, getStep(way).x == 0);
            }
            // Passing the start cell in another direction is not a lap, so a track may cross
            // itself there.
            laps += cell == start && way == first;
        }
    }
    // The traced cells are in `hazards` by now, so a rail missing from it belongs to no train's
    // track.
    for (const Cell rail : organs()) {
        EXPECT_TRUE(hazards.contains(rail)) << "no train runs on " << testing::PrintToString(rail);
    }
}

void Layout::checkBubbles() {
    const std::string& kind = data().layer("center").property("add");
    EXPECT_TRUE(kind == "single" || kind == "double");
    for (const auto& lane : S_BathroomCenter::lanesOf(kind)) {
        // Lane starts are given relative to the center's anchor.
        const Cell start = data().centerAnchors().at(0) + lane.start;
        const Cell step = getStep(lane.direction);
        EXPECT_GE(std::ssize(run(start, step, [&](Cell cell) { return isAlwaysOpen(cell); })),
                  SHORTEST_BUBBLE_RUN)
            << testing::PrintToString(start);
        // The reach also passes cells whose box may be missing or destroyed. With two open cells,
        // one such box, three more open cells and then a fixed box, the open run is 2 but the
        // reach is 6.
        const auto reach = run(start, step, [&](Cell cell) { return !isFixed(cell); });
        hazards.insert(reach.begin(), reach.end());
    }
}

TEST_P(Layout, KeepsTheRules) {
    // A layout has organs exactly when its table of them has entries, so neither may come without
    // the other.
    EXPECT_EQ(organs().empty(), data().organMap().empty());
    // This comes before the corner check, which needs the hazard cells collected here.
    if (isArena(GameStage::BASEBALL_STAGE)) {
        checkBoards();
    } else if (isArena(GameStage::AQUARIUM_STAGE)) {
        checkCrabs();
    } else if (isArena(GameStage::TOY_STAGE)) {
        checkTrains();
    } else if (isArena(GameStage::BATHROOM_STAGE)) {
        checkBubbles();
    }
    checkRingAndPieces();
    checkCorners();
    checkConnected();

    // The soccer layout is checked for its rebounds and skips the count of flag cells.
    if (std::get<1>(GetParam()) == SOCCER_LAYOUT) {
        checkRebounds();
        return;
    }
    // Counts the cells in x 3 to 13 and y 3 to 11 that have no tile and are empty on the map,
    // whatever boxes were drawn.
    const auto flagCells = map().findCells([&](Cell cell) {
        return cell.x >= 3 && cell.x <= 13 && cell.y >= 3 && cell.y <= 11 && !hasTile(cell) &&
               map().isEmpty(cell);
    });
    EXPECT_GE(std::ssize(flagCells), FEWEST_FLAG_CELLS);
}

// The end of the range is exclusive, so the added 1 makes it run from 1 to 4.
INSTANTIATE_TEST_SUITE_P(Shipped, Layout,
                         testing::Combine(testing::ValuesIn(GameStage::PLAYABLE),
                                          testing::Range(1, SOCCER_LAYOUT + 1)),
                         [](const auto& info) { return layoutName(info.param); });

TEST(Layouts, AreAllDifferent) {
    std::map<std::vector<int>, std::string> seen;
    for (const std::string& path : findFiles(assetPath("arenas"), ".tmx")) {
        const TmxMap layout = TmxMap::load(path);
        EXPECT_EQ(layout.width, GameConfig::MAP_WIDTH) << path;
        EXPECT_EQ(layout.height, GameConfig::MAP_HEIGHT) << path;
        // The tiles are the key, so a second layout with the same ones is not inserted, and `twin`
        // then points to the earlier file.
        const auto [twin, isNew] = seen.emplace(layout.layer("base")->gids, path);
        EXPECT_TRUE(isNew) << path << " has the boxes of " << twin->second;
    }
    // Pins the number of files, so a lost or added layout is noticed even if it has no twin.
    EXPECT_EQ(seen.size(), 39U);
}

TEST(Layouts, TheTwoUnofferedArenasBuildTheirOneLayout) {
    for (const char* arena : {"Zoo", "Empty"}) {
        MatchFixture match({.mode = "kill", .arena = arena});
        // With one layout there is nothing to draw, so the name can be checked without searching
        // for a seed.
        EXPECT_EQ(match.game().worldSet->layoutName(), concat("S_", arena, "_CONFIG1"));
        EXPECT_TRUE(match.map().isBlock({0, 0}));
    }
}

TEST(Layouts, ABrokenOneIsAnErrorThatNamesItsFile) {
    const std::string shipped = readFile(assetPath("arenas/S_Empty_CONFIG1.tmx"));
    // Replaces the first `from` that follows `after`, so the same text earlier in the file is left
    // alone. With "" the search begins at the start. Both texts must occur in the shipped layout.
    const auto changed = [&](std::string_view after, std::string_view from, std::string_view to) {
        std::string text = shipped;
        return text.replace(text.find(from, text.find(after)), from.size(), to);
    };
    const struct {
        const char* fault;
        std::string text;
        const char* problem;
    } broken[] = {
        {"without its base layer", changed("", "name=\"base\"", "name=\"floor\""),
         "no layer \"base\""},
        {"with a code that the arena's table lacks", changed("name=\"organ\"", "0,", "100,"),
         "unknown tile 100"},
    };
    for (const auto& [fault, text, problem] : broken) {
        // Must exist before the match is made and outlive its loading, because the match reads its
        // files through the global asset folder.
        const AssetsWithLayout assets("S_Empty_CONFIG1", text);
        // Loading is put off so that the error is thrown inside the lambda below, where the
        // matcher can catch it.
        MatchFixture match({.mode = "kill", .arena = "Empty", .load = false});
        EXPECT_THAT([&] { match.finishLoading(); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(
                        testing::StartsWith(assets.layout + ": "), testing::HasSubstr(problem))))
            << fault;
    }
}

}  // namespace
}  // namespace fuselo
