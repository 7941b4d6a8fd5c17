/*
 * Turns a mode's name into its rules object by a linear search through a table that pairs each
 * name with a function building the matching class.
 */
#include "engine/match/gameMode/GameModes.h"

#include "engine/match/S_GameController.h"
#include "engine/match/gameMode/S_ArcadeMode.h"
#include "engine/match/gameMode/S_BlockHitMode.h"
#include "engine/match/gameMode/S_GreenZoneMode.h"
#include "engine/match/gameMode/S_KillMode.h"
#include "engine/match/gameMode/S_SoccerMode.h"
#include "foundation/data/GameMode.h"
#include "platform/core/Error.h"
#include "platform/core/Strings.h"

namespace fuselo {

namespace {

// Every instantiation has the same signature, so modes of different classes fit into one table.
template <class Mode>
S_IGameMode* make(S_GameController* game) {
    return game->makeForGame<Mode>(game);
}

constexpr std::pair<std::string_view, S_IGameMode* (*)(S_GameController*)> MODES[] = {
    {GameMode::ARCADE_MODE, make<S_ArcadeMode>},   {GameMode::KILL_MODE, make<S_KillMode>},
    {GameMode::GREEN_ZONE, make<S_GreenZoneMode>}, {GameMode::BLOCK_HIT_MODE, make<S_BlockHitMode>},
    {GameMode::SOCCER_MODE, make<S_SoccerMode>},   {GameMode::PAC_MAN_MODE, make<S_PacManMode>},
    {GameMode::COLLECT_MODE, make<S_CollectMode>}, {GameMode::PAINTING_MODE, make<S_PaintingMode>},
};

}  // namespace

S_IGameMode* makeGameMode(S_GameController* game, std::string_view name) {
    for (const auto& [modeName, maker] : MODES) {
        if (modeName == name) {
            return maker(game);
        }
    }
    // Reached only when no entry equals the name exactly, so a new mode has to be entered in the
    // table before it can be asked for.
    throw LookupError(concat("no game mode is named \"", name, "\""));
}

}  // namespace fuselo
