/*
 * Launches fireworks above the castle in salvos. S_Center's frame counter starts a salvo, which
 * schedules its launches as delayed calls.
 */
#include "engine/maps/center/S_CastleCenter.h"

#include "engine/match/S_GameController.h"
#include "engine/match/particles/S_ParticleManager.h"
#include "foundation/GameConfig.h"
#include "foundation/utils/MathTool.h"

namespace fuselo {

namespace {

constexpr int MAX_LAUNCHES = 4;
constexpr double LAUNCH_GAP_SECONDS = 0.8;

}  // namespace

void S_CastleCenter::addDisplay() {
    showArmature("center_castle", {-7, -90});
    // launch() uses the particle manager unchecked, so without one the salvos must not be started.
    if (game->view->particle()) {
        repeatEvery(Timetotal, {this, &S_CastleCenter::startSalvo});
    }
}

void S_CastleCenter::startSalvo() {
    const int launches = MathTool::randomInt(1, MAX_LAUNCHES);
    for (int number = 1; number <= launches; ++number) {
        // The delays grow by one gap each: three launches go off after 0.8, 1.6 and 2.4 seconds.
        Tween::delayedCall(number * LAUNCH_GAP_SECONDS, {this, &S_CastleCenter::launch}).start();
    }
}

void S_CastleCenter::launch() {
    // From the top of the middle row, between the middles of the outer columns.
    constexpr int SIZE = GameConfig::GRID_SIZE;
    // With cells of 40 and an anchor in column 7, the launches range from 300 to 380, which fits a
    // block three cells wide.
    const int left = xN_ * SIZE + SIZE / 2;
    game->view->particle()->startFireWorkParticle(left, (yN_ - 1) * SIZE, left + 2 * SIZE);
}

}  // namespace fuselo
