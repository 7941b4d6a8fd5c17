#pragma once

#include "legacy/gameengine/gameMode/IGameMode.h"

namespace fuselo::legacy {

class Game;

/// The rules of the mode of that name, for the whole match. An unknown name is a `LookupError`.
IGameMode* makeMode(Game* game, std::string_view name);

}  // namespace fuselo::legacy
