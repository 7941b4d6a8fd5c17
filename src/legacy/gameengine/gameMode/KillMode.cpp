/*
 * Scores and ranks players by their kills, and judges the target each time a death has played out.
 */
#include "legacy/gameengine/gameMode/KillMode.h"

#include "foundation/GameConfig.h"
#include "legacy/gameengine/AbstractPlayer.h"

namespace fuselo::legacy {

void KillMode::timePassed(int seconds) {
    if (isDropTime(seconds, LONG_QUIET_SECONDS)) {
        dropProps();
    }
}

void KillMode::end() {
    reliveDeadPlayer();
    judgeTarget();
}

int KillMode::measure(const AbstractPlayer& player) const {
    return player.killNum() * GameConfig::ROBOT_POINT;
}

int KillMode::ranking(const AbstractPlayer& player) const {
    // `judgeHandler` compares these numbers, so kills take the place of `levelPoint` there.
    return player.killNum();
}

}  // namespace fuselo::legacy
