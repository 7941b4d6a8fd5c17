/*
 * Places the flag and the first pick-ups once the arena stands, then drops more every 15 seconds
 * from the 15th on.
 */
#include "legacy/gameengine/gameMode/GreenZoneMode.h"

#include "legacy/gameengine/AbstractMoveObject.h"
#include "legacy/gameengine/Game.h"
#include "legacy/maps/Map.h"
#include "legacy/maps/platform/Flag.h"

namespace fuselo::legacy {

void GreenZoneMode::mapLoadOver() {
    constexpr int MARGIN = 2;
    // The result is empty when no cell was found, and the level then starts without a flag.
    if (const auto cell =
            AbstractMoveObject::containerMove(*game->map, MARGIN, MARGIN, MARGIN, MARGIN)) {
        game->make<Flag>(game, *cell);
    }
    game->map->createRamdonProp();
}

void GreenZoneMode::timePassed(int seconds) {
    if (isDropTime(seconds, SHORT_QUIET_SECONDS)) {
        dropProps();
    }
}

}  // namespace fuselo::legacy
