/*
 * Turns one arena's traits and a Tiled layout into build records in the map manager. init() first
 * publishes the box frame numbers, draws the level's breakable designs and loads a layout; only
 * then does it queue the steps for the base layer, the centre and the special tiles, which read
 * that layout later. The layers are reached through layer(), so a layout that lacks one fails with
 * an error naming its file. The loaded map must stay in place until the queued steps have run,
 * since dispose() empties it.
 */
#include "engine/maps/mapdata/S_AbstractMapAsset.h"

#include <algorithm>
#include <numeric>

#include "engine/maps/S_MapManager.h"
#include "engine/maps/mapdata/TileMaker.h"
#include "engine/maps/platform/S_Rebound.h"
#include "foundation/data/GameMode.h"
#include "foundation/tool/S_GameArtAssetManager.h"
#include "foundation/utils/MathTool.h"
#include "platform/core/Chance.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"

namespace fuselo {

namespace {

constexpr int BREAKABLE_DESIGNS_PER_LEVEL = 2;
constexpr double BREAKABLE_PROBABILITY = 0.8;
constexpr double GREEN_ZONE_BREAKABLE_PROBABILITY = 0.4;

/// The share of the "fix" tiles that take the level's own design rather than the arena's first.
constexpr double VARIED_DESIGN_SHARE = 0.6;

// Compares whole entries, so in "1|12" tile 1 and tile 12 are listed but tile 2 is not. An empty
// property lists nothing.
bool lists(const std::string& property, int tile) {
    return std::ranges::count(split(property, '|'), std::to_string(tile)) > 0;
}

}  // namespace

S_AbstractMapAsset::S_AbstractMapAsset(S_MapManager* mapManager, S_GameController* game,
                                       std::string_view className, ArenaTraits traits)
    : mapManager_(mapManager), game_(game), className_(className), traits_(std::move(traits)) {
    // The manager keeps one asset, so making another replaces the pointer to this one.
    mapManager_->mapAsset = this;
}

const TileTable& S_AbstractMapAsset::surviveMap() {
    // Built on the first call and then shared. The order gives the codes: 1 is UP_RIGHT, 4 is
    // UP_LEFT, 5 the cross and 6 the rectangle.
    static const TileTable rebounds{
        tileMaker<S_RightAngleRebound>(S_Rebound::UP_RIGHT),
        tileMaker<S_RightAngleRebound>(S_Rebound::DOWN_RIGHT),
        tileMaker<S_RightAngleRebound>(S_Rebound::DOWN_LEFT),
        tileMaker<S_RightAngleRebound>(S_Rebound::UP_LEFT),
        tileMaker<S_CrossRebound>(),
        tileMaker<S_RectRebound>(),
    };
    return rebounds;
}

void S_AbstractMapAsset::init() {
    mapManager_->beginNum = traits_.beginNum;
    mapManager_->fixedPropNum = traits_.fixedPropNum;
    // The designs are numbered from 1 within the breakable ones: five designs give 1 to 5, of
    // which two are drawn for the whole level.
    std::vector<int> breakables(traits_.unfixedPropNum);
    std::iota(breakables.begin(), breakables.end(), 1);
    mapManager_->unfixedFrameArr = sampleAtRandom(breakables, BREAKABLE_DESIGNS_PER_LEVEL);

    // Must come before the queued steps, which read the map it loads.
    createMapConfig();
    mapManager_->pushInLoadQueue({this, &S_AbstractMapAsset::createBaseLayer});
    mapManager_->pushInLoadQueue({this, &S_AbstractMapAsset::createCenterLayer});
    mapManager_->pushInLoadQueue({this, &S_AbstractMapAsset::createOrganMap});
}

void S_AbstractMapAsset::createMapConfig() {
    // With four layouts `last` is 3, so soccer loads CONFIG4 and the other modes draw from the
    // three before it. With one layout `last` is 0 and soccer loads CONFIG1.
    const int last = traits_.layoutCount - 1;
    const int index = game_->gameMode == GameMode::SOCCER_MODE ? last : randomIndex(last);
    layoutName_ = concat(className_, "_CONFIG", std::to_string(index + 1));
    mapTMX_ = TmxMap::load(layoutPath());
}

std::string S_AbstractMapAsset::layoutPath() const {
    return assetPath(concat("arenas/", layoutName_, ".tmx"));
}

DataError S_AbstractMapAsset::error(const std::string& problem) const {
    return {layoutPath(), 0, problem};
}

const TmxLayer& S_AbstractMapAsset::layer(std::string_view name) const {
    const TmxLayer* found = mapTMX_.layer(name);
    if (!found) {
        throw error(concat("there is no layer \"", name, "\""));
    }
    return *found;
}

// Makes a map-wide id local to its tileset, counting from 1, by finding the greatest first id that
// is not above it. With tilesets starting at 1 and 26, gid 30 becomes 5 while gid 20 stays 20. The
// order of the tilesets doesn't matter.
int S_AbstractMapAsset::tileNumber(int gid) const {
    int firstGid = 1;
    for (const TmxTileset& tileset : mapTMX_.tilesets) {
        if (tileset.firstGid <= gid) {
            firstGid = std::max(firstGid, tileset.firstGid);
        }
    }
    return gid - firstGid + 1;
}

void S_AbstractMapAsset::createBaseLayer() {
    const TmxLayer& base = layer("base");
    // Drawn once, outside the loops, so the varied tiles of a level share one design. Design 1 is
    // left out because it is the plain one.
    const int variedDesign = MathTool::randomInt(2, traits_.fixedPropNum);
    const double breakable = game_->gameMode == GameMode::GREEN_ZONE
                                 ? GREEN_ZONE_BREAKABLE_PROBABILITY
                                 : BREAKABLE_PROBABILITY;
    for (int x = 0; x < base.width; ++x) {
        for (int y = 0; y < base.height; ++y) {
            const int gid = base.gid(x, y);
            if (gid <= 0) {
                mapManager_->setNull({x, y}, 1);
            } else if (lists(base.property("fix"), tileNumber(gid))) {
                const bool varied = randomReal() < VARIED_DESIGN_SHARE;
                mapManager_->setFixedProb({x, y}, 1, varied ? variedDesign : 1);
            } else if (lists(base.property("unfix"), tileNumber(gid))) {
                mapManager_->setUnfixedProb({x, y}, breakable);
            } else {
                mapManager_->setFixedProb({x, y}, 1, 1);
            }
        }
    }
}

std::vector<Cell> S_AbstractMapAsset::centerAnchors() const {
    const TmxLayer& center = layer("center");
    std::vector<Cell> anchors;
    for (int x = 0; x < center.width; ++x) {
        for (int y = 0; y < center.height; ++y) {
            if (center.gid(x, y) > 0) {
                anchors.push_back({x, y});
                // Only the smallest marked y counts in a column; a column without marks adds no
                // anchor.
                break;
            }
        }
    }
    return anchors;
}

void S_AbstractMapAsset::createCenterLayer() {
    const TmxLayer& center = layer("center");
    const std::vector<std::string> sides = split(center.property("block"), '|');
    // Checked before the anchors are read, so a bad property fails even if nothing is marked.
    if (sides.size() != 2) {
        throw error("the centre layer's \"block\" must be a width and a height, such as 3|3");
    }
    const auto side = [&](int index) {
        // A side that is not a number becomes 0 rather than an error.
        return static_cast<int>(parseNumber(sides[index]).value_or(0));
    };
    for (const Cell anchor : centerAnchors()) {
        mapManager_->setMidBox(anchor, {side(0), side(1), center.property("className")});
    }
}

Ref<ImageProxy> S_AbstractMapAsset::getImageByIndex(int design) const {
    return S_GameArtAssetManager::getBlockImage(design);
}

}  // namespace fuselo
