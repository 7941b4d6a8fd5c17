#pragma once

#include "engine/maps/mapdata/S_AbstractMapAsset.h"

namespace fuselo {

/// The data of the arena with that name, for one level. An unknown name is a `LookupError`.
S_AbstractMapAsset* makeArena(S_MapManager* builder, S_GameController* game, std::string_view name);

/// Has diving boards.
struct S_Baseball : S_AbstractMapAsset {
    S_Baseball(S_MapManager* builder, S_GameController* game);
};

/// Has fireworks.
struct S_Castle : S_AbstractMapAsset {
    S_Castle(S_MapManager* builder, S_GameController* game);
};

/// Has ice.
struct S_PolarRegion : S_AbstractMapAsset {
    S_PolarRegion(S_MapManager* builder, S_GameController* game);
};

struct S_Farm : S_AbstractMapAsset {
    S_Farm(S_MapManager* builder, S_GameController* game);
};

/// Has crabs.
struct S_Aquarium : S_AbstractMapAsset {
    S_Aquarium(S_MapManager* builder, S_GameController* game);
};

/// Has trains.
struct S_Toy : S_AbstractMapAsset {
    S_Toy(S_MapManager* builder, S_GameController* game);
};

struct S_Picnic : S_AbstractMapAsset {
    S_Picnic(S_MapManager* builder, S_GameController* game);
};

/// Has bubbles.
struct S_Bathroom : S_AbstractMapAsset {
    S_Bathroom(S_MapManager* builder, S_GameController* game);
};

/// Has a flower that throws props.
struct S_Garden : S_AbstractMapAsset {
    S_Garden(S_MapManager* builder, S_GameController* game);
};

/// The menus offer neither of these two, which have one layout each.
struct S_Zoo : S_AbstractMapAsset {
    S_Zoo(S_MapManager* builder, S_GameController* game);
};

struct S_Empty : S_AbstractMapAsset {
    S_Empty(S_MapManager* builder, S_GameController* game);
};

}  // namespace fuselo
