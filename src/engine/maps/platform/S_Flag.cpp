/*
 * Runs a capture point from its appearance to its replacement. On each engine frame the robots on
 * the cell are marked as holding, then the counts go up or down and the bars follow. A full count
 * gives the player a point, stops the engine handler and starts the "got it" animation, at whose
 * end move() makes the next flag and disposes of this one. robotsStatus_ keeps the counts, and
 * slots_ the places that their bars may take.
 */
#include "engine/maps/platform/S_Flag.h"

#include <algorithm>

#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/S_AbstractMoveObject.h"
#include "engine/gameEngine/S_AbstractPlayer.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/maps/S_Map.h"
#include "engine/maps/Scenery.h"
#include "engine/match/S_GameController.h"
#include "engine/match/gameMode/S_IGameMode.h"
#include "foundation/GameModel.h"
#include "foundation/RootConstants.h"
#include "foundation/tool/ReelProxy.h"
#include "foundation/tool/S_GameArtAssetManager.h"
#include "foundation/tool/SpriteProxy.h"
#include "foundation/utils/Tool.h"
#include "foundation/utils/XmlManager.h"

namespace fuselo {

namespace {

constexpr int MARGIN_CELLS = 2;
constexpr Point DEPTH_OFFSET{15, 5};
constexpr Point FLAG_OFFSET{-15, 15};
constexpr Point STARS_OFFSET{15, 30};
constexpr Point FIRST_BAR_OFFSET{15, 35};
constexpr Point BAR_STEP{0, -7};
constexpr int BAR_FRAMES = 100;

}  // namespace

std::optional<Cell> S_Flag::drawCell(const S_Map& map) {
    return S_AbstractMoveObject::containerMove(&map, MARGIN_CELLS, MARGIN_CELLS, MARGIN_CELLS,
                                               MARGIN_CELLS);
}

void S_Flag::init() {
    isExist = true;
    const double seconds = XmlManager::xml().child("flag").number(game->gameDifficulty);
    // Cut down to whole frames, but at least 1, since the bar's progress is divided by it.
    maxTime_ = std::max(1, static_cast<int>(seconds * RootConstants::GAME_FRAMERATE));
    S_AbstractPlatform::init();
    Tool::safeAdd(game->flags, this);
    game->gameEngine->addEngineHandler({this, &S_Flag::runEngine});
    playSound("sound_flagAppear");
}

void S_Flag::setDisplay() {
    mainContainer = create<SpriteProxy>();
    mainContainer->setPosition(cornerOf(gridCell()) + DEPTH_OFFSET);
    // At night it appears above the darkness, so that the player sees where.
    if (GameModel::nightMode) {
        game->view->addDisplay(mainContainer);
    } else {
        game->view->floorContainer()->addChild(mainContainer);
    }
    flag_ = makeScenery("Flag", "normal");
    flag_->display()->setPosition(FLAG_OFFSET);
    flag_->addEventListener(Event::COMPLETE, {this, &S_Flag::animationEnded});
    mainContainer->addArmature(flag_);

    stars_ = makeScenery("effect_star", "play");
    stars_->display()->setPosition(cornerOf(gridCell()) + STARS_OFFSET);
    game->view->addDisplay(stars_->display());
}

// Gives a robot its entry and bar when it first stands here. front() needs a free slot, so no more
// than four robots may have bars at once.
S_Flag::HoldStatus& S_Flag::statusOf(S_AbstractRobot* robot) {
    auto& status = robotsStatus_.at(robot->robotID());
    if (!status) {
        status = HoldStatus{robot, S_GameArtAssetManager::getFlagDisplay(robot->model->robotID),
                            slots_.front()};
        slots_.pop_front();
        // Bars stack upwards: index 2 lies 35 - 14 = 21 pixels below the cell's corner.
        status->progress->setPosition(cornerOf(gridCell()) + FIRST_BAR_OFFSET +
                                      BAR_STEP * status->progressIndex);
        game->view->addDisplay(status->progress);
    }
    return *status;
}

void S_Flag::runEngine() {
    for (S_AbstractRobot* robot : map->getRobot(gridCell())) {
        statusOf(robot).isHold = true;
    }
    for (auto& status : robotsStatus_) {
        if (!status) {
            continue;
        }
        // A new entry goes from 0 to 1 on its first frame. After 30 frames of holding, 30 frames
        // away empty the bar and the 31st drops it.
        status->totalTime += status->isHold ? 1 : -1;
        status->isHold = false;
        if (status->totalTime >= maxTime_) {
            complete(status->robot);
            // complete() has just reset every entry, the one in hand too, so the loop must not go
            // on.
            return;
        }
        if (status->totalTime >= 0) {
            // With maxTime_ at 120, a count of 30 shows frame 25. The result stays below 100,
            // because a full count has already returned.
            status->progress->stopAtFrame(status->totalTime * BAR_FRAMES / maxTime_);
        } else {
            slots_.push_front(status->progressIndex);
            status->progress->removeFromParent();
            status.reset();
        }
    }
}

void S_Flag::complete(S_AbstractRobot* robot) {
    robot->player->setModePoint(robot->player->modePoint() + 1);
    game->gameEngine->removeEngine({this, &S_Flag::runEngine});
    isExist = false;
    removeBars();
    playSound("sound_getFlag");
    flag_->play("got it");
}

void S_Flag::removeBars() {
    for (auto& status : robotsStatus_) {
        if (status) {
            status->progress->removeFromParent();
            status.reset();
        }
    }
}

void S_Flag::animationEnded(AnimationEvent& event) {
    if (event.animation == "normal") {
        game->view->floorContainer()->addChild(mainContainer);
    } else if (event.animation == "got it") {
        move();
    }
}

void S_Flag::move() {
    // Drawn while this flag is still on the map; if no cell is free, the next flag takes this
    // one's. The old entry must therefore go before the next flag is made.
    const Cell next = drawCell(*map).value_or(gridCell());
    map->removePlatForm(this, gridCell());
    game->make<S_Flag>(game, next);
    game->modeController->judge();
    dispose();
}

void S_Flag::dispose() {
    Tool::safeRemove(game->flags, this);
    game->gameEngine->removeEngine({this, &S_Flag::runEngine});
    removeBars();
    removeScenery(flag_);
    removeScenery(stars_);
    mainContainer->removeFromParent();
}

}  // namespace fuselo
