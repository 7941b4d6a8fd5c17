/*
 * Throws the robots on its cell in one direction, over a distance that alternates on a timer. The
 * engine handler runs the timer and the robot check; a throw takes the timer out and plays the
 * shown clip, whose COMPLETE event puts the board back to rest. setting_ picks both the clip and
 * the distance, so clips_ and THROW_CELLS have to match by index.
 */
#include "engine/maps/platform/S_DivingBoard.h"

#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/maps/S_Map.h"
#include "engine/maps/platform/BoardFlight.h"
#include "engine/match/MatchScreens.h"
#include "engine/match/S_GameController.h"
#include "foundation/tool/ReelProxy.h"
#include "foundation/tool/SpriteProxy.h"
#include "platform/core/Strings.h"

namespace fuselo {

namespace {

constexpr int REST_FRAME = 1;

/// The board is sorted behind a robot on its cell, though its art hangs lower.
constexpr Point DEPTH_OFFSET{0, 5};
constexpr double CLIP_Y = 10;

}  // namespace

void S_DivingBoard::init() {
    S_AbstractPlatform::init();
    steps_.add({this, &S_DivingBoard::countDown});
    steps_.add({this, &S_DivingBoard::throwRobots});
    game->gameEngine->addEngineHandler({this, &S_DivingBoard::runEngine});
}

void S_DivingBoard::addMap() {
    S_AbstractPlatform::addMap();
    // A board in (5, 3) that faces right reserves (7, 3) and (9, 3).
    for (const int cells : THROW_CELLS) {
        map->setIgnore(gridCell() + getStep(direction_) * cells, true);
    }
}

void S_DivingBoard::setDisplay() {
    mainContainer = create<SpriteProxy>();
    mainContainer->setPosition(cornerOf(gridCell()) + DEPTH_OFFSET);
    game->view->floorContainer()->addChild(mainContainer);
    clips_ = {makeClip(concat("diving_1", nameOf(direction_))),
              makeClip(concat("diving_3", nameOf(direction_)))};
    for (const auto& clip : clips_) {
        clip->setY(CLIP_Y);
        // Only rest() clears swinging_, and it waits for COMPLETE, so the clip must play once and
        // end.
        clip->setLoop(false);
        clip->stopAtFrame(REST_FRAME);
        clip->addEventListener(Event::COMPLETE, {this, &S_DivingBoard::rest});
        matchJuggler().add(clip);
    }
    showSetting(0);
}

void S_DivingBoard::showSetting(std::size_t setting) {
    setting_ = setting;
    mainContainer->removeChildren();
    mainContainer->addChild(clips_[setting]);
}

void S_DivingBoard::countDown() {
    // frames_ keeps its value through a swing: a throw at 150 leaves 50 counts until the change.
    if (++frames_ >= TIME_FOR_CHANGE) {
        frames_ = 0;
        showSetting(1 - setting_);
    }
}

void S_DivingBoard::throwRobots() {
    if (swinging_) {
        return;
    }
    // swinging_ is tested only before this loop, so all the living robots on the cell are thrown
    // together, over the same distance.
    for (S_AbstractRobot* robot : map->getRobot(gridCell())) {
        if (!robot->isDead()) {
            game->make<BoardFlight>(robot, gridCell(), direction_, THROW_CELLS[setting_]);
            swinging_ = true;
        }
    }
    if (swinging_) {
        // With the count stopped, setting_ cannot change in mid-swing, and rest() resets the same
        // clip that was played.
        steps_.remove({this, &S_DivingBoard::countDown});
        playSound("sound_string");
        clips_[setting_]->setCurrentFrame(REST_FRAME);
        clips_[setting_]->play();
    }
}

void S_DivingBoard::rest() {
    steps_.add({this, &S_DivingBoard::countDown});
    swinging_ = false;
    clips_[setting_]->stopAtFrame(REST_FRAME);
}

void S_DivingBoard::dispose() {
    game->gameEngine->removeEngine({this, &S_DivingBoard::runEngine});
    steps_.clear();
    for (const auto& clip : clips_) {
        removeClip(clip);
    }
    mainContainer->removeFromParent();
}

}  // namespace fuselo
