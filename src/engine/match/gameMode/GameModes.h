#pragma once

#include <string_view>

#include "engine/match/gameMode/S_IGameMode.h"

namespace fuselo {

class S_GameController;

/// The rules for a name of `GameMode`, made for the whole game. A name without rules is a
/// `LookupError`.
S_IGameMode* makeGameMode(S_GameController* game, std::string_view name);

}  // namespace fuselo
