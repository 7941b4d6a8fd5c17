/*
 * Makes robots slide on a cell and cracks it under them until it is a hole. The clip's current
 * frame is the state, by which runEngine() chooses between carrying robots and swallowing them.
 * stateStep_ counts towards the next crack, and after the last one it counts the grace time.
 */
#include "engine/maps/platform/S_IcePlatform.h"

#include <algorithm>

#include "engine/commands/S_DropKillCommand.h"
#include "engine/commands/S_IceSlideCommand.h"
#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/maps/S_Map.h"
#include "engine/match/S_GameController.h"
#include "foundation/tool/ReelProxy.h"
#include "foundation/tool/SpriteProxy.h"

namespace fuselo {

void S_IcePlatform::init() {
    S_AbstractPlatform::init();
    game->gameEngine->addEngineHandler({this, &S_IcePlatform::runEngine});
}

void S_IcePlatform::addMap() {
    map->setIgnorePlatform(gridCell(), this);
    map->setIgnore(gridCell(), true);
}

void S_IcePlatform::setDisplay() {
    // Only the topmost cell of a sheet of ice shows an edge.
    const bool iceAbove =
        yN_ > 1 && dynamic_cast<S_IcePlatform*>(map->getIgnorePlatform({xN_, yN_ - 1}));
    // The cell above is looked up just once, so its ice has to be registered before this cell is
    // shown. Row 1 shows the edge in any case.
    view_ = makeClip(iceAbove ? "ice_1" : "ice_2");
    view_->stopAtFrame(0);
    view_->setPosition(cornerOf(gridCell()) + Point{0, 17});
    game->view->bgContainer()->addChild(view_);
    preloadClip("dropwater");
}

bool S_IcePlatform::isBroken() const {
    return view_->currentFrame() == view_->totalFrames() - 1;
}

void S_IcePlatform::runEngine() {
    isBroken() ? swallowRobots() : carryRobots();
}

void S_IcePlatform::carryRobots() {
    const auto robots = map->getRobot(gridCell());
    for (S_AbstractRobot* robot : robots) {
        if (!robot->model->isOnIce) {
            game->make<S_IceSlideCommand>(robot, gridCell());
        }
    }
    // The count grows by one a frame however many robots stand here, and keeps its value while the
    // cell is empty: 25 frames now and 15 later make one crack.
    if (robots.empty() || ++stateStep_ < EACH_STATE_TOTAL) {
        return;
    }
    stateStep_ = 0;
    view_->stopAtFrame(view_->currentFrame() + 1);
    if (isBroken()) {
        map->setNodeCost(gridCell(), BROKEN_COST);
    }
    playSound("sound_ice_crack");
}

void S_IcePlatform::swallowRobots() {
    // From 0 at the break, the count spares robots for 9 frames and lets them fall on the 10th;
    // min() then holds it there.
    stateStep_ = std::min(stateStep_ + 1, GRACE_FRAMES);
    if (stateStep_ < GRACE_FRAMES) {
        return;
    }
    // On every frame, since a bomb that leaves the cell opens its node again.
    map->blockNode(gridCell(), true);
    for (S_AbstractRobot* robot : map->getRobot(gridCell())) {
        if (robot->model->state == RobotState::NORMAL) {
            playSound("sound_dropWater");
            playSound("sound_dropEff");
            game->make<S_DropKillCommand>(robot);
        }
    }
}

void S_IcePlatform::dispose() {
    game->gameEngine->removeEngine({this, &S_IcePlatform::runEngine});
    view_->removeFromParent();
}

}  // namespace fuselo
