/*
 * Turns a mode's name into a new rules object for a match. A fixed table pairs the names with
 * functions that each build one mode class, and the lookup walks it from the top and calls the
 * function of the first name that fits.
 */
#include "legacy/gameengine/gameMode/Modes.h"

#include "foundation/data/GameMode.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/gameMode/ArcadeMode.h"
#include "legacy/gameengine/gameMode/BlockHitMode.h"
#include "legacy/gameengine/gameMode/DirectModes.h"
#include "legacy/gameengine/gameMode/GreenZoneMode.h"
#include "legacy/gameengine/gameMode/KillMode.h"
#include "legacy/gameengine/gameMode/PacManMode.h"
#include "legacy/gameengine/gameMode/SoccerMode.h"
#include "platform/core/Error.h"
#include "platform/core/Strings.h"

namespace fuselo::legacy {
namespace {

// Gives the mode classes functions of one common signature, so that a plain table can hold them
// side by side.
template <class Mode>
IGameMode* build(Game* game) {
    return game->makeForGame<Mode>(game);
}

constexpr std::pair<std::string_view, IGameMode* (*)(Game*)> MODES[] = {
    {GameMode::ARCADE_MODE, build<ArcadeMode>},   {GameMode::KILL_MODE, build<KillMode>},
    {GameMode::WATER_MODE, build<WaterMode>},     {GameMode::SPEED_MODE, build<SpeedMode>},
    {GameMode::COLLECT_MODE, build<CollectMode>}, {GameMode::PAINTING_MODE, build<PaintingMode>},
    {GameMode::PAC_MAN_MODE, build<PacManMode>},  {GameMode::GREEN_ZONE, build<GreenZoneMode>},
    {GameMode::SOCCER_MODE, build<SoccerMode>},   {GameMode::BLOCK_HIT_MODE, build<BlockHitMode>}};

}  // namespace

IGameMode* makeMode(Game* game, std::string_view name) {
    // Names are compared exactly, so one that differs only in case runs through the whole table
    // and ends in the error below.
    for (const auto& [modeName, make] : MODES) {
        if (modeName == name) {
            return make(game);
        }
    }
    throw LookupError(concat("the earlier engine has no mode \"", name, "\""));
}

}  // namespace fuselo::legacy
