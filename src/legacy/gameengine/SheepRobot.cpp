/*
 * Runs a map animal on the robot framework. init builds the model, view, controller and engines,
 * and after that the handlers given to the game engine drive it. Each engine turn runs the water
 * and black hole commands before it updates the position. A fall goes through three steps: fall
 * plays the dying clip, its last frame calls fallEnded, which moves and hides the sheep, and a
 * timer calls reappear.
 */
#include "legacy/gameengine/SheepRobot.h"

#include "foundation/devkit/Attach.h"
#include "foundation/robot/CommandChain.h"
#include "foundation/robot/RobotModel.h"
#include "foundation/utils/MathTool.h"
#include "legacy/commands/map/MapCommands.h"
#include "legacy/gameengine/GameEngine.h"
#include "legacy/gameengine/InteractiveController.h"
#include "legacy/gameengine/RobotController.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/maps/Map.h"
#include "platform/core/Chance.h"
#include "platform/display/Clip.h"
#include "widgets/SoundManger.h"

namespace fuselo::legacy {
namespace {

constexpr double RESISTANCE = 1.6;
constexpr int BREEDS = 3;
constexpr double ABSENCE_MILLISECONDS = 5000;

/// The cells that a sheep keeps between itself and the edge of the map.
constexpr int MARGIN = 2;

}  // namespace

SheepRobot::SheepRobot(Game* game, int robotID, Cell cell)
    : AbstractRobot(game, robotID, nullptr, 0, 0), startCell_(cell) {}

// Has to run before the other methods: the constructor only keeps the start cell, and the model,
// view, clip and handlers are made here.
void SheepRobot::init() {
    // The record keeps its character id -1, so the view never builds a robot's clip.
    model = game->make<RobotModel>();
    model->resistance = RESISTANCE;
    model->robotDirect = Direction::NONE;
    view = game->make<RobotView>(model, game, 0, 0);
    controller = game->make<RobotController>(this, view, model);
    initInteractiveController();
    initEngine();
    map()->addSheep(this);

    view->mc = Attach::getReel("sheep" + std::to_string(MathTool::randomInt(1, BREEDS)));
    view->container()->addChild(view->mc);
    animation_ = view->mc->clip("sheep");
    // The script sits on the last frame of the clip, so fallEnded runs when the play that fall
    // starts at "dead" gets there.
    animation_->setFrameScript(animation_->totalFrames(), {this, &SheepRobot::fallEnded});
    view->setPosition(cornerOf(startCell_));
}

void SheepRobot::initInteractiveController() {
    interactiveController = game->make<InteractiveController>(this);
}

void SheepRobot::initEngine() {
    // This chain gets no commands here; the water and black hole commands go into engineArr.
    positionChangeEngine = game->make<CommandChain>();
    engineArr = game->make<CommandChain>();
    engineArr->addCommands(
        {game->make<WaterSlideCommand>(this), game->make<BlackHoleCommand>(this)});
    game->gameEngine->addSeqEngineHandler({this, &SheepRobot::robotEngine});
    game->gameEngine->addMovHandler({this, &SheepRobot::runMoveFunc});
}

void SheepRobot::robotEngine() {
    engineArr->execute();
    view->resetMainContainer();
    updateRobotPosition();
}

void SheepRobot::fall() {
    animation_->gotoAndPlay("dead");
    game->soundManager().createSound("sheepfall");
    model->state = RobotState::FALL;
}

void SheepRobot::fallEnded() {
    // Holds the clip at its last frame until reappear restarts it from frame 1.
    animation_->stop();
    // The move comes at the start of the absence, so the hidden sheep is already at its new place
    // while the timer runs.
    randomPosition();
    reappearance_ = setTimeout(ABSENCE_MILLISECONDS, {this, &SheepRobot::reappear});
    view->container()->setVisible(false);
}

void SheepRobot::reappear() {
    animation_->gotoAndPlay(1);
    model->state = RobotState::NORMAL;
    view->container()->setVisible(true);
}

void SheepRobot::randomPosition() {
    const Cell here = view->cell();
    std::vector<Cell> candidates;
    for (int x = MARGIN; x < GameConfig::MAP_WIDTH - MARGIN; ++x) {
        for (int y = MARGIN; y < GameConfig::MAP_HEIGHT - MARGIN; ++y) {
            const Cell cell{x, y};
            // Both coordinates have to differ: from cell (5, 5), neither (5, 8) nor (8, 5) will
            // do, but (6, 8) will if it is empty and has no pick-up and no sheep.
            if (x != here.x && y != here.y && map()->isEmpty(cell) && !map()->getProp(cell) &&
                !map()->getSheep(cell)) {
                candidates.push_back(cell);
            }
        }
    }
    if (!candidates.empty()) {
        view->setPosition(cornerOf(pickAtRandom(candidates)));
    }
}

void SheepRobot::dispose() {
    if (disposed_) {
        return;
    }
    // Without the cancel and the stop, a fall under way could still call reappear or fallEnded on
    // a disposed sheep.
    reappearance_.cancel();
    animation_->stop();
    map()->deleteSheep(this);
    game->gameEngine->removeSeqEngineHandler({this, &SheepRobot::robotEngine});
    AbstractRobot::dispose();
}

}  // namespace fuselo::legacy
