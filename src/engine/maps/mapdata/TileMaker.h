#pragma once

#include "engine/maps/mapdata/S_AbstractMapAsset.h"
#include "engine/match/S_GameController.h"

namespace fuselo {

/// An entry of a `TileTable`: it builds the tile with the match, the cell and these arguments.
template <class Tile, class... Args>
TileTable::value_type tileMaker(Args... args) {
    return [=](S_GameController* game, Cell cell) { game->make<Tile>(game, cell, args...); };
}

}  // namespace fuselo
