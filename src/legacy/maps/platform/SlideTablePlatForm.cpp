/*
 * Tags the robots in its cell with a slide flag, a direction and a speed on each engine run, and
 * gives the cell's map node the same direction at the start. It moves no robot itself.
 */
#include "legacy/maps/platform/SlideTablePlatForm.h"

#include <map>

#include "foundation/devkit/Attach.h"
#include "foundation/robot/RobotModel.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/maps/Map.h"

namespace fuselo::legacy {

SlideTablePlatForm::SlideTablePlatForm(Game* game, Cell cell, Direction direction,
                                       double pixelsPerFrame)
    : AbstractPlatForm(game, cell), direction(direction), slideSpeed_(pixelsPerFrame) {}

void SlideTablePlatForm::init() {
    AbstractPlatForm::init();
    map->setNodeDirection(cell_, direction);
    startEngine();
}

void SlideTablePlatForm::setMc() {
    static const std::map<Direction, int> FRAMES{
        {Direction::LEFT, 61}, {Direction::UP, 62}, {Direction::RIGHT, 63}, {Direction::DOWN, 64}};
    showClip(Attach::getReel("_brick2"));
    // A direction without an entry, such as NONE, makes `at` throw.
    mc->gotoAndStop(FRAMES.at(direction));
}

void SlideTablePlatForm::runEngine() {
    for (const AbstractRobot* robot : map->getRobot(cell_)) {
        // The flag is raised anew on each run while the robot is in the cell, and is not lowered
        // here.
        robot->model->hitSlideTable = true;
        robot->model->slideDirect = direction;
        robot->model->slideSpeed = slideSpeed_;
    }
}

}  // namespace fuselo::legacy
