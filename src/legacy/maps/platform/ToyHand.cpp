/*
 * Runs a timed trap with two states, told apart by whether handMc_ is null. While closed,
 * runEngine counts frames up to totalFrame_; open then scans and blocks the cells ahead and picks
 * a clip of the right length. While open, the clip is stepped one frame at a time, push acts on
 * the frame labelled pushComplete, and close undoes the marks on the last frame.
 */
#include "legacy/maps/platform/ToyHand.h"

#include "foundation/GameModel.h"
#include "foundation/RootConstants.h"
#include "foundation/data/GameMode.h"
#include "foundation/robot/RobotModel.h"
#include "foundation/utils/MathTool.h"
#include "legacy/bombs/Bomb.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/items/AbstractItem.h"
#include "legacy/maps/Catalogue.h"
#include "legacy/maps/Map.h"
#include "platform/core/Strings.h"
#include "widgets/SoundManger.h"

namespace fuselo::legacy {

namespace {

constexpr int LENGTH_MAX = 3;
constexpr int FIRST_WAIT_SECONDS = 3;
constexpr int SHORTEST_WAIT_SECONDS = 2;
constexpr int LONGEST_WAIT_SECONDS = 21;
constexpr double PUSH_PIXELS_PER_FRAME = 15;

}  // namespace

ToyHand::ToyHand(Game* game, Cell cell, Direction direction)
    : AbstractPlatForm(game, cell),
      direction_(direction),
      totalFrame_(RootConstants::GAME_FRAMERATE * FIRST_WAIT_SECONDS) {
    isBlock = true;
}

void ToyHand::init() {
    AbstractPlatForm::init();
    startEngine();
}

void ToyHand::setMc() {
    showClip(makeCellArt(concat("Art_ToyHand", nameOf(direction_))));
    mc->stop();
}

void ToyHand::runEngine() {
    if (!handMc_) {
        if (++currFrame_ >= totalFrame_) {
            open();
        }
        return;
    }
    handMc_->nextFrame();
    if (handMc_->currentFrameLabel() == "pushComplete") {
        push();
    } else if (handMc_->currentFrame() == handMc_->totalFrames()) {
        close();
    }
}

void ToyHand::open() {
    currFrame_ = 0;
    // This is the next wait. The count stands still while the hand is out, so it runs from the
    // closing.
    totalFrame_ = RootConstants::GAME_FRAMERATE *
                  MathTool::randomInt(SHORTEST_WAIT_SECONDS, LONGEST_WAIT_SECONDS);
    game->soundManager().createSound("toyHandOpen");
    // The scan comes first, because pushStep_ picks the frame, from g0 to g3, and the hand clip is
    // fetched from that frame.
    scan();
    mc->gotoAndStop("g" + std::to_string(pushStep_));
    handMc_ = mc->clip("hand");
    handMc_->gotoAndStop(1);
}

void ToyHand::scan() {
    // The hand stops short of a box, or else of the farthest thing that it throws.
    pushStep_ = LENGTH_MAX;
    // A robot at distance 2 gives a pushStep_ of 1, and a bomb at 3 as well raises it to 2. A box
    // at 2 also gives 1 but ends the scan, so just the first cell is marked.
    for (int distance = 1; distance <= LENGTH_MAX; ++distance) {
        const Cell cell = cellAt(distance);
        if (Map::isOutOfScene(cell) || map->getBox(cell)) {
            pushStep_ = distance - 1;
            return;
        }
        map->blockNode(cell, true);
        map->getGrid(cell).isHandTouch = true;
        marked_.push_back(cell);
        for (Bomb* bomb : map->getBomb(cell)) {
            bombsPush_.push_back(bomb);
            pushStep_ = distance - 1;
        }
        for (AbstractRobot* robot : map->getRobot(cell)) {
            robotsPush_.push_back(robot);
            pushStep_ = distance - 1;
        }
    }
}

void ToyHand::push() {
    const bool sparesItems = GameModel::gameMode == GameMode::PAC_MAN_MODE;
    // The sweep covers pushStep_ cells, which may be fewer than were marked; at 0 nothing is
    // removed.
    for (int distance = 1; distance <= pushStep_ && !sparesItems; ++distance) {
        if (AbstractItem* item = map->getProp(cellAt(distance))) {
            item->dispose();
            map->deleProp(cellAt(distance));
        }
    }

    // What has blasted or died since the hand opened is left alone.
    for (Bomb* bomb : bombsPush_) {
        bomb->kick(direction_, PUSH_PIXELS_PER_FRAME);
    }
    for (AbstractRobot* robot : robotsPush_) {
        if (!robot->isDisposed() && robot->model->state != RobotState::DEAD) {
            robot->model->hitHand = true;
            robot->model->pushDirect = direction_;
            robot->model->pushSpeed = PUSH_PIXELS_PER_FRAME;
        }
    }
}

// On a closed hand, as dispose may find it, the lists are empty and the map is left unchanged.
void ToyHand::close() {
    for (const Cell cell : marked_) {
        map->blockNode(cell, false);
        map->getGrid(cell).isHandTouch = false;
    }
    marked_.clear();
    bombsPush_.clear();
    robotsPush_.clear();
    handMc_ = nullptr;
}

void ToyHand::dispose() {
    // Without this, a hand removed while out would leave its cells blocked and marked.
    close();
    AbstractPlatForm::dispose();
}

}  // namespace fuselo::legacy
