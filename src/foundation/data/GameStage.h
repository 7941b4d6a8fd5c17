/*
 * Gives the arenas their names as compile-time text, and gathers the playable ones in one array.
 * The views point at string literals, so they stay valid for the whole run and can be copied
 * freely. The array's length matters too: `Cookie` compares its list of played arenas with it to
 * decide when all have been played.
 */
#pragma once

#include <array>
#include <string_view>

namespace fuselo {

/// The arenas by name. A name keys the arena's data class, its layouts and its art.
struct GameStage {
    // Not an entry of PLAYABLE, so it does not add to the number of arenas to be played.
    static constexpr std::string_view RANDOM_STAGE = "random";
    // Played arenas are saved under these texts. After a renaming, the old text would stay in a
    // player's record and count beside the new one.
    static constexpr std::string_view BATHROOM_STAGE = "Bathroom";
    static constexpr std::string_view PICNIC_STAGE = "Picnic";
    static constexpr std::string_view BASEBALL_STAGE = "Baseball";
    static constexpr std::string_view CASTLE_STAGE = "Castle";
    static constexpr std::string_view POLAR_REGION_STAGE = "PolarRegion";
    static constexpr std::string_view FARM_STAGE = "Farm";
    static constexpr std::string_view GARDEN_STAGE = "Garden";
    static constexpr std::string_view AQUARIUM_STAGE = "Aquarium";
    // The last entry of PLAYABLE, whose size is written out by hand. A tenth name does not compile
    // until the 9 is raised, and a size above the number of names would leave an empty one at the
    // end.
    static constexpr std::string_view TOY_STAGE = "Toy";

    // Not offered.
    static constexpr std::string_view ZOO_STAGE = "Zoo";
    // Moving a name from this group into PLAYABLE also raises the count that
    // `Cookie::playedNewScene` waits for, from nine to ten.
    static constexpr std::string_view BIRTHDAY_PARTY_STAGE = "BirthdayParty";
    static constexpr std::string_view CANDY_FACTORY_STAGE = "CandyFactory";
    static constexpr std::string_view CINEMA_STAGE = "Cinema";
    static constexpr std::string_view LUXURY_STORES_STAGE = "LuxuryStores";
    static constexpr std::string_view MAGIC_LIBRARY_STAGE = "MagicLibrary";

    // Of the earlier engine.
    static constexpr std::string_view CITY_STAGE = "City";
    static constexpr std::string_view SHOP_STAGE = "Shop";
    static constexpr std::string_view WATER_STAGE = "Water";
    static constexpr std::string_view RESTAURANT_STAGE = "Restaurant";
    static constexpr std::string_view BASKETBALL_STAGE = "Basketball";
    static constexpr std::string_view WEDDING_STAGE = "Wedding";
    static constexpr std::string_view MYSTERIOUS_STAGE = "Mysterious";
    static constexpr std::string_view CAVERN_STAGE = "Cavern";
    static constexpr std::string_view EGYPT_STAGE = "Egypt";

    /// The nine that the game offers, in the order of the random pool.
    static constexpr std::array<std::string_view, 9> PLAYABLE{
        BATHROOM_STAGE, PICNIC_STAGE, BASEBALL_STAGE, CASTLE_STAGE, POLAR_REGION_STAGE,
        FARM_STAGE,     GARDEN_STAGE, AQUARIUM_STAGE, TOY_STAGE};
};

}  // namespace fuselo
