/*
 * Puts up a flag when a level starts and, on a death, checks the target before arranging the
 * robot's return.
 */
#include "engine/match/gameMode/S_GreenZoneMode.h"

#include "engine/maps/S_Map.h"
#include "engine/maps/platform/S_Flag.h"
#include "engine/match/S_GameController.h"
#include "platform/core/Chance.h"

namespace fuselo {

namespace {

/// For an arena whose middle is full.
std::optional<Cell> drawAnyOpenCell(const S_Map& map) {
    const auto cells = map.findCells([&](Cell cell) { return map.isEmptyWithouIgnore(cell); });
    return cells.empty() ? std::nullopt : std::optional(pickAtRandom(cells));
}

}  // namespace

void S_GreenZoneMode::mapLoadOver() {
    std::optional<Cell> cell = S_Flag::drawCell(*game_->map);
    if (!cell) {
        cell = drawAnyOpenCell(*game_->map);
    }
    // If the second draw finds no open cell either, the level starts without a flag.
    if (cell) {
        game_->make<S_Flag>(game_, *cell);
    }
}

void S_GreenZoneMode::end() {
    judge();
    reliveDeadRobot();
}

}  // namespace fuselo
