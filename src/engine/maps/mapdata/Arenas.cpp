/*
 * Describes each arena as a set of traits and turns an arena's name into the object that holds
 * them. makeArena looks the name up in one table and calls the maker beside it, which has the
 * match make the matching subclass. Each subclass has only a constructor: it hands its traits to
 * S_AbstractMapAsset, which registers the object with the map manager and later draws a layout and
 * queues the building steps. Traits that an arena leaves out keep the defaults of ArenaTraits, so
 * a new arena needs a constructor here, a row in the table and its layout files.
 */
#include "engine/maps/mapdata/Arenas.h"

#include "engine/commands/S_HVDirection.h"
#include "engine/maps/center/S_BathroomCenter.h"
#include "engine/maps/center/S_CastleCenter.h"
#include "engine/maps/center/S_GardenCenter.h"
#include "engine/maps/center/StillCenters.h"
#include "engine/maps/mapdata/TileMaker.h"
#include "engine/maps/platform/S_CrabPlatform.h"
#include "engine/maps/platform/S_DivingBoard.h"
#include "engine/maps/platform/S_IcePlatform.h"
#include "engine/maps/platform/S_RailWayPlatform.h"
#include "engine/maps/platform/S_ToyTrain.h"
#include "foundation/data/GameStage.h"
#include "platform/core/Strings.h"

namespace fuselo {

namespace {

// Gives the centre pieces one signature, so that a plain function pointer to any instance fits the
// CenterMaker field of the traits.
template <class Center>
void center(S_GameController* game, Cell anchor, const std::string& add) {
    // Only the bathroom's piece takes the extra text; for the others it is dropped. The test must
    // be `if constexpr`, because the branch not taken would otherwise still have to compile
    // against a constructor with other parameters.
    if constexpr (std::is_same_v<Center, S_BathroomCenter>) {
        game->make<Center>(game, anchor, add);
    } else {
        game->make<Center>(game, anchor);
    }
}

// Shared by S_Zoo and S_Empty. It names no centre maker, so centerClass() is an empty function
// there and a caller must test it before calling. Both start indexes stay at NO_CODES, which is
// above the layouts' tile ids, so no tile stands for an organ or a rebound.
ArenaTraits zooTraits() {
    return {.mapName = GameStage::ZOO_STAGE,
            .background = "BackGround_Zoo",
            .beginNum = 73,
            .fixedPropNum = 7,
            .unfixedPropNum = 4,
            .layoutCount = 1};
}

// Gives the arena constructors one common function type, since a constructor's address can't be
// stored in a table.
template <class Arena>
S_AbstractMapAsset* make(S_MapManager* builder, S_GameController* game) {
    return game->make<Arena>(builder, game);
}

using ArenaMaker = S_AbstractMapAsset* (*)(S_MapManager*, S_GameController*);

// Pairs the stage names with their makers. The search takes the first match, so a second row with
// the same name would never be reached. "Empty" is written out here because that arena's own
// mapName() is the zoo's and can't serve to find it.
constexpr std::pair<std::string_view, ArenaMaker> ARENAS[] = {
    {GameStage::BASEBALL_STAGE, make<S_Baseball>},
    {GameStage::CASTLE_STAGE, make<S_Castle>},
    {GameStage::POLAR_REGION_STAGE, make<S_PolarRegion>},
    {GameStage::FARM_STAGE, make<S_Farm>},
    {GameStage::AQUARIUM_STAGE, make<S_Aquarium>},
    {GameStage::TOY_STAGE, make<S_Toy>},
    {GameStage::PICNIC_STAGE, make<S_Picnic>},
    {GameStage::BATHROOM_STAGE, make<S_Bathroom>},
    {GameStage::GARDEN_STAGE, make<S_Garden>},
    {GameStage::ZOO_STAGE, make<S_Zoo>},
    {"Empty", make<S_Empty>},
};

}  // namespace

S_AbstractMapAsset* makeArena(S_MapManager* builder, S_GameController* game,
                              std::string_view name) {
    // A linear search is enough for so short a table. The comparison is exact, including upper and
    // lower case.
    for (const auto& [arenaName, maker] : ARENAS) {
        if (arenaName == name) {
            return maker(builder, game);
        }
    }
    // Reached only when no row matched, so a caller never gets a null pointer for an unknown name.
    throw LookupError(concat("no arena is named \"", name, "\""));
}

// The order of `organs` is part of the layout format: the first entry is code 1, which stands at
// organStart. Here tile 14 is the board to the left, 15 up, 16 right and 17 down. The six rebounds
// of surviveMap() follow from 19 to 24. Reordering the list would turn the boards in the existing
// layouts.
S_Baseball::S_Baseball(S_MapManager* builder, S_GameController* game)
    : S_AbstractMapAsset(builder, game, "S_Baseball",
                         {.mapName = GameStage::BASEBALL_STAGE,
                          .background = "background_baseball",
                          .beginNum = 1,
                          .fixedPropNum = 4,
                          .unfixedPropNum = 4,
                          .center = center<S_BaseBallCenter>,
                          .organStart = 14,
                          .surviveStart = 19,
                          .organs = {tileMaker<S_DivingBoard>(Direction::LEFT),
                                     tileMaker<S_DivingBoard>(Direction::UP),
                                     tileMaker<S_DivingBoard>(Direction::RIGHT),
                                     tileMaker<S_DivingBoard>(Direction::DOWN)}}) {}

// The box frames run on from one arena to the next: baseball has 4 + 4 frames from 1 to 8, so the
// castle begins at 9 and its 5 + 5 frames end at 18. Changing a count here shifts nothing by
// itself; beginNum must be kept in step by hand.
S_Castle::S_Castle(S_MapManager* builder, S_GameController* game)
    : S_AbstractMapAsset(builder, game, "S_Castle",
                         {.mapName = GameStage::CASTLE_STAGE,
                          .background = "background_castle",
                          .beginNum = 9,
                          .fixedPropNum = 5,
                          .unfixedPropNum = 5,
                          .center = center<S_CastleCenter>,
                          .surviveStart = 12}) {}

// A single organ takes tile 10 alone, so the rebounds can start right after it at 11.
S_PolarRegion::S_PolarRegion(S_MapManager* builder, S_GameController* game)
    : S_AbstractMapAsset(builder, game, "S_PolarRegion",
                         {.mapName = GameStage::POLAR_REGION_STAGE,
                          .background = "background_polar",
                          .beginNum = 19,
                          .fixedPropNum = 4,
                          .unfixedPropNum = 5,
                          .center = center<S_PolarRegionCenter>,
                          .organStart = 10,
                          .surviveStart = 11,
                          .organs = {tileMaker<S_IcePlatform>()}}) {}

// With no organs, organStart keeps its default and only the rebounds, tiles 10 to 15, have codes.
S_Farm::S_Farm(S_MapManager* builder, S_GameController* game)
    : S_AbstractMapAsset(builder, game, "S_Farm",
                         {.mapName = GameStage::FARM_STAGE,
                          .background = "background_farm",
                          .beginNum = 28,
                          .fixedPropNum = 5,
                          .unfixedPropNum = 5,
                          .center = center<S_FarmCenter>,
                          .surviveStart = 10}) {}

// Tile 10 is the crab that takes VERTICAL and tile 11 the one that takes HORIZON; 12 is already
// the first rebound.
S_Aquarium::S_Aquarium(S_MapManager* builder, S_GameController* game)
    : S_AbstractMapAsset(builder, game, "S_Aquarium",
                         {.mapName = GameStage::AQUARIUM_STAGE,
                          .background = "background_aquarium",
                          .beginNum = 38,
                          .fixedPropNum = 4,
                          .unfixedPropNum = 4,
                          .center = center<S_AquariumCenter>,
                          .organStart = 10,
                          .surviveStart = 12,
                          .organs = {tileMaker<S_CrabPlatform>(S_HVDirection::VERTICAL),
                                     tileMaker<S_CrabPlatform>(S_HVDirection::HORIZON)}}) {}

// Eight organs fill tiles 14 to 21, which is why the rebounds start at 22. The two trains come
// first, then the straight rails at 16 and 17 and the corners from 18 to 21. Another organ at the
// end would claim tile 22, so surviveStart and the layouts would have to move with it.
S_Toy::S_Toy(S_MapManager* builder, S_GameController* game)
    : S_AbstractMapAsset(
          builder, game, "S_Toy",
          {.mapName = GameStage::TOY_STAGE,
           .background = "background_toy",
           .beginNum = 46,
           .fixedPropNum = 5,
           .unfixedPropNum = 4,
           .center = center<S_ToyCenter>,
           .organStart = 14,
           .surviveStart = 22,
           .organs = {tileMaker<S_ToyTrain>(Direction::DOWN),
                      tileMaker<S_ToyTrain>(Direction::RIGHT),
                      tileMaker<S_RailWayPlatform>(S_RailWayDirection::HORISON),
                      tileMaker<S_RailWayPlatform>(S_RailWayDirection::VERTICLE),
                      tileMaker<S_RailWayPlatform>(S_RailWayDirection::TOP_LEFT),
                      tileMaker<S_RailWayPlatform>(S_RailWayDirection::BOTTOM_LEFT),
                      tileMaker<S_RailWayPlatform>(S_RailWayDirection::TOP_RIGHT),
                      tileMaker<S_RailWayPlatform>(S_RailWayDirection::BOTTOM_RIGHT)}}) {}

// The class name given to the base is more than a label: it starts the layout's file name, as in
// S_Picnic_CONFIG1.tmx, so renaming it means renaming the files.
S_Picnic::S_Picnic(S_MapManager* builder, S_GameController* game)
    : S_AbstractMapAsset(builder, game, "S_Picnic",
                         {.mapName = GameStage::PICNIC_STAGE,
                          .background = "background_picnic",
                          .beginNum = 55,
                          .fixedPropNum = 5,
                          .unfixedPropNum = 5,
                          .center = center<S_PicnicCenter>,
                          .surviveStart = 12}) {}

// The one arena whose centre maker passes on the centre layer's "add" property.
S_Bathroom::S_Bathroom(S_MapManager* builder, S_GameController* game)
    : S_AbstractMapAsset(builder, game, "S_Bathroom",
                         {.mapName = GameStage::BATHROOM_STAGE,
                          .background = "background_bathroom",
                          .beginNum = 65,
                          .fixedPropNum = 5,
                          .unfixedPropNum = 5,
                          .center = center<S_BathroomCenter>,
                          .surviveStart = 12}) {}

// With three breakable designs, a level's draw of two is one of the pairs 1 and 2, 1 and 3, or 2
// and 3.
S_Garden::S_Garden(S_MapManager* builder, S_GameController* game)
    : S_AbstractMapAsset(builder, game, "S_Garden",
                         {.mapName = GameStage::GARDEN_STAGE,
                          .background = "background_garden",
                          .beginNum = 76,
                          .fixedPropNum = 4,
                          .unfixedPropNum = 3,
                          .center = center<S_GardenCenter>,
                          .surviveStart = 10}) {}

// Its layoutCount of 1 means that the soccer layout and the ordinary one are the same file,
// S_Zoo_CONFIG1.tmx.
S_Zoo::S_Zoo(S_MapManager* builder, S_GameController* game)
    : S_AbstractMapAsset(builder, game, "S_Zoo", zooTraits()) {}

// Differs from S_Zoo only in the class name, and so in the layout file it loads; mapName() and
// background() still answer with the zoo's.
S_Empty::S_Empty(S_MapManager* builder, S_GameController* game)
    : S_AbstractMapAsset(builder, game, "S_Empty", zooTraits()) {}

}  // namespace fuselo
