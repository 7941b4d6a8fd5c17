/*
 * Builds a level's arena in small steps. startLoadMap() fills the queue, beginLoad() closes it
 * with complete() and starts the timer, and runStep() takes one step off the front at each tick.
 * createRow() reads the build record that the setters below wrote into the map's grid, so the
 * records, mapAsset and the design numbers must be in place before the timer starts.
 */
#include "engine/maps/S_MapManager.h"

#include "engine/maps/S_Box.h"
#include "engine/maps/S_Map.h"
#include "engine/maps/mapdata/S_AbstractMapAsset.h"
#include "engine/match/S_GameController.h"
#include "foundation/GameConfig.h"
#include "foundation/data/GameMode.h"
#include "foundation/devkit/Attach.h"
#include "foundation/tool/ImageProxy.h"
#include "foundation/tool/SpriteProxy.h"
#include "foundation/utils/XmlManager.h"
#include "platform/core/Chance.h"

namespace fuselo {

namespace {

constexpr double DEFAULT_PROP_PROBABILITY = 0.6;

/// The floor reaches beyond the grid, so that a shake shows no gap.
constexpr Rect FLOOR{-30, -40, 540, 510};

// A number that reads as zero counts as not set, so a 0 in the XML gives the default rather than
// no drops.
double readPropProbability(const std::string& difficulty) {
    const double probability = XmlManager::xml().child("propProp").number(difficulty);
    return probability != 0 ? probability : DEFAULT_PROP_PROBABILITY;
}

/// Builds a tile wherever the layer holds one of the table's codes, column by column.
void createTiles(S_GameController* game, const S_AbstractMapAsset& arena,
                 std::string_view layerName, const TileTable& table, int firstGid) {
    const TmxLayer& layer = arena.layer(layerName);
    for (int x = 0; x < layer.width; ++x) {
        for (int y = 0; y < layer.height; ++y) {
            // With a firstGid of 101, tile 103 is entry 2 of the table, while an empty cell's 0
            // gives -101 and builds nothing. std::ssize is signed, which keeps a negative index
            // from counting as a huge one in the check.
            const int index = layer.gid(x, y) - firstGid;
            if (index >= std::ssize(table)) {
                throw arena.error("the layer \"" + layer.name + "\" holds the unknown tile " +
                                  std::to_string(layer.gid(x, y)));
            }
            if (index >= 0) {
                table[index](game, {x, y});
            }
        }
    }
}

}  // namespace

S_MapManager::S_MapManager(S_GameController* game)
    : propProb(readPropProbability(game->gameDifficulty)),
      propArr(game->mapPropArr),
      game_(game),
      map_(game->map) {}

void S_MapManager::setNull(Cell cell, double weight) {
    map_->getGrid(cell).allNull = weight;
}

void S_MapManager::setFixedProb(Cell cell, double weight, int design) {
    S_Grid& grid = map_->getGrid(cell);
    grid.fixedBox = weight;
    grid.fixedBoxMc = design;
}

void S_MapManager::setUnfixedProb(Cell cell, double probability, int area) {
    S_Grid& grid = map_->getGrid(cell);
    grid.unfixedBox = probability;
    grid.area = area;
}

void S_MapManager::setMidBox(Cell cell, MidBox block) {
    map_->getGrid(cell).midBox = std::move(block);
}

void S_MapManager::startLoadMap() {
    pushInLoadQueue({this, &S_MapManager::createBackground});
    // The same handler goes in once per row; currentRow_ tells each run which row is its own.
    for (int row = 0; row < GameConfig::MAP_HEIGHT; ++row) {
        pushInLoadQueue({this, &S_MapManager::createRow});
    }
    pushInLoadQueue({this, &S_MapManager::createOrgans});
    pushInLoadQueue({this, &S_MapManager::createCenter});
    if (game_->gameMode == GameMode::SOCCER_MODE) {
        pushInLoadQueue({this, &S_MapManager::createRebounds});
        // Soccer loads for one more tick.
        pushInLoadQueue(nullptr);
    }
}

// complete() has to come last, as it stops the timer and a step queued behind it would not run.
// With 15 rows and nothing extra the queue holds 19 steps, or 21 in soccer, which takes about two
// seconds.
void S_MapManager::beginLoad() {
    pushInLoadQueue({this, &S_MapManager::complete});
    totalSteps_ = static_cast<int>(queue_.size());
    doneSteps_ = 0;
    timer_ = setInterval(STEP_MILLISECONDS, {this, &S_MapManager::runStep});
}

void S_MapManager::runStep() {
    game_->setMapProgress(static_cast<double>(++doneSteps_) / totalSteps_);
    // A copy, since pop_front() destroys the queue's own element before the step is called.
    const Handler step = queue_.front();
    queue_.pop_front();
    step();
}

void S_MapManager::complete() {
    // Stops the ticks first: another runStep() would read the front of an empty queue.
    timer_.cancel();
    game_->loadOver();
}

void S_MapManager::createBackground() {
    const int scale = GameConfig::ASSET_SCALE;
    const int side = GameConfig::GRID_SIZE * scale;
    const auto tile = create<Bitmap>(side, side, scale);
    tile->draw(Attach::getDisplayObject(mapAsset->background()), Matrix::scaling(scale, scale));

    const auto floor = create<ImageProxy>(SpriteTexture{.display = tile, .scale = scale});
    floor->repeat(FLOOR.width, FLOOR.height);
    floor->setPosition(FLOOR.topLeft());
    game_->view->bgContainer()->addChild(floor);
    map_->bg = floor;
}

void S_MapManager::createRow() {
    const bool hasBreakables =
        game_->gameMode != GameMode::SOCCER_MODE && game_->gameMode != GameMode::BLOCK_HIT_MODE;
    const int y = currentRow_++;
    for (int x = 0; x < GameConfig::MAP_WIDTH; ++x) {
        const S_Grid& grid = map_->getGrid({x, y});
        // Both bounds are open, so that a draw on either builds nothing.
        const double draw = randomReal() - grid.allNull;
        if (draw <= 0) {
            continue;
        }
        if (draw < grid.fixedBox) {
            createBox({x, y}, false, grid.fixedBoxMc);
        } else if (hasBreakables && draw > grid.fixedBox &&
                   draw < grid.fixedBox + grid.unfixedBox) {
            // Breakable designs are numbered after the fixed ones: with beginNum 11, fixedPropNum
            // 5 and a pick of 2, the design is 7 and createBox() asks for image 17.
            createBox({x, y}, true, fixedPropNum + pickAtRandom(unfixedFrameArr));
        }
    }
}

void S_MapManager::createBox(Cell cell, bool breakable, int design) {
    game_->make<S_Box>(game_, cell, breakable, mapAsset->getImageByIndex(beginNum + design - 1));
}

void S_MapManager::createOrgans() {
    createTiles(game_, *mapAsset, "organ", mapAsset->organMap(), mapAsset->organStartIndex());
}

void S_MapManager::createRebounds() {
    createTiles(game_, *mapAsset, "survive", mapAsset->surviveMap(), mapAsset->surviveStartIndex());
}

void S_MapManager::createCenter() {
    // Without a maker the arena gets no piece. Where several anchors each build an S_Center,
    // map_->center ends up as the last one.
    if (const CenterMaker& make = mapAsset->centerClass()) {
        for (const Cell anchor : mapAsset->centerAnchors()) {
            make(game_, anchor, mapAsset->layer("center").property("add"));
        }
    }
}

}  // namespace fuselo
