/*
 * Defines the map sets, one constructor each. A constructor only hands the base class its stage, a
 * background entry and a new map data object, and the bodies are empty.
 */
#include "legacy/maps/mapData/MapSets.h"

#include "foundation/data/GameStage.h"
#include "legacy/gameengine/Game.h"
#include "legacy/maps/mapData/ArenaMapData.h"

namespace fuselo::legacy {

// The map data is made while the base's arguments are evaluated, before any part of this object is
// constructed. It therefore gets the map master and the game, not the set.
BirthdayParty::BirthdayParty(MapMaster* mapMaster, Game* game)
    : AbstractMapSet(mapMaster, game, GameStage::BIRTHDAY_PARTY_STAGE,
                     {"BackGround_BirthdayParty", 1, 4, 8},
                     game->make<BirthdayPartyMapData>(mapMaster, game)) {}

// The first number after the background's name goes up by 24 from set to set: 1, 25, 49, 73, 97,
// 121. The numbers are matched by position, so their order matters.
CandyFactory::CandyFactory(MapMaster* mapMaster, Game* game)
    : AbstractMapSet(mapMaster, game, GameStage::CANDY_FACTORY_STAGE,
                     {"BackGround_CandyFactory", 25, 4, 6},
                     game->make<CandyFactoryMapData>(mapMaster, game)) {}

Cinema::Cinema(MapMaster* mapMaster, Game* game)
    : AbstractMapSet(mapMaster, game, GameStage::CINEMA_STAGE, {"BackGround_Cinema", 49, 4, 4},
                     game->make<CinemaMapData>(mapMaster, game)) {}

Zoo::Zoo(MapMaster* mapMaster, Game* game)
    : AbstractMapSet(mapMaster, game, GameStage::ZOO_STAGE, {"BackGround_Zoo", 73, 7, 4},
                     game->make<ZooMapData>(mapMaster, game)) {}

LuxuryStores::LuxuryStores(MapMaster* mapMaster, Game* game)
    : AbstractMapSet(mapMaster, game, GameStage::LUXURY_STORES_STAGE,
                     {"BackGround_LuxuryStores", 97, 4, 6},
                     game->make<LuxuryStoresMapData>(mapMaster, game)) {}

MagicLibrary::MagicLibrary(MapMaster* mapMaster, Game* game)
    : AbstractMapSet(mapMaster, game, GameStage::MAGIC_LIBRARY_STAGE,
                     {"BackGround_MagicLibrary", 121, 5, 3},
                     game->make<MagicLibraryMapData>(mapMaster, game)) {}

}  // namespace fuselo::legacy
