/*
 * Creates the arena object that belongs to a stage name and brings its level to life. init() gives
 * the box builder the arena's frame numbers and lays the floor; create() then fills the grid and
 * starts the build, so it has to come after init(). The arena's differences come in as ArenaArt
 * and a layout object, which leaves the steps here the same for each of them.
 */
#include "legacy/maps/mapData/AbstractMapSet.h"

#include <map>

#include "foundation/data/GameStage.h"
#include "foundation/devkit/Attach.h"
#include "foundation/devkit/Tools.h"
#include "legacy/gameengine/Game.h"
#include "legacy/maps/Catalogue.h"
#include "legacy/maps/MapMaster.h"
#include "legacy/maps/mapData/MapSets.h"
#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/display/Picture.h"

namespace fuselo::legacy {

namespace {

constexpr int BACKGROUND_SIZE = 540;

// Gives every arena's constructor the same signature, so that the table below can hold plain
// function pointers.
template <class Set>
AbstractMapSet* makeSet(MapMaster* mapMaster, Game* game) {
    return game->make<Set>(mapMaster, game);
}

}  // namespace

// The table is built on the first call and looked up by the exact stage name.
AbstractMapSet* AbstractMapSet::make(std::string_view stageName, MapMaster* mapMaster, Game* game) {
    static const std::map<std::string_view, AbstractMapSet* (*)(MapMaster*, Game*)> SETS{
        {GameStage::BIRTHDAY_PARTY_STAGE, makeSet<BirthdayParty>},
        {GameStage::CANDY_FACTORY_STAGE, makeSet<CandyFactory>},
        {GameStage::CINEMA_STAGE, makeSet<Cinema>},
        {GameStage::ZOO_STAGE, makeSet<Zoo>},
        {GameStage::LUXURY_STORES_STAGE, makeSet<LuxuryStores>},
        {GameStage::MAGIC_LIBRARY_STAGE, makeSet<MagicLibrary>}};
    const auto found = SETS.find(stageName);
    if (found == SETS.end()) {
        throw LookupError(concat("the earlier engine has no arena '", stageName, "'"));
    }
    return found->second(mapMaster, game);
}

AbstractMapSet::AbstractMapSet(MapMaster* mapMaster, Game* game, std::string_view stageName,
                               const ArenaArt& art, AbstractMapData* mapData)
    : mapData(mapData), mapName(stageName), game_(game), mapMaster_(mapMaster), art_(art) {}

void AbstractMapSet::init() {
    // The builder computes its frames from these three numbers, so they must be in place before
    // its first row.
    mapMaster_->beginNum = art_.beginNum;
    mapMaster_->fixedPropNum = art_.fixedPropNum;
    mapMaster_->unfixedPropNum = art_.unfixedPropNum;

    bmp_ = Tools::cutBmp(Attach::getReel(art_.background), BACKGROUND_SIZE, BACKGROUND_SIZE, 0, 0,
                         BACKGROUND_SIZE, BACKGROUND_SIZE);
    const auto floor = fuselo::create<Picture>(bmp_);
    floor->setScale(ART_SCALE);
    floor->setPosition(layerPointOf({0, 0}));
    game_->bgContainer->addChild(floor);
}

void AbstractMapSet::create() {
    // data() picks the step and the second pair of parentheses runs it at once. The grid is
    // therefore complete before createBoxes starts its timer; a layout that fails throws here, and
    // no build begins.
    mapData->data()();
    mapMaster_->createBoxes();
}

// Lets go of the bitmap and empties the name, which the box builder compares when it chooses
// breakable frames. The floor picture stays in bgContainer.
void AbstractMapSet::dispose() {
    bmp_ = nullptr;
    mapName.clear();
}

}  // namespace fuselo::legacy
