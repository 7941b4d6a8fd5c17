/*
 * Fires one beam in a single call. `shoot` walks from the robot's cell until something stops the
 * beam or the scene ends, draws the beam over the cells it found and then damages them. The art is
 * laid out by distance along the firing direction, and each piece is kept in `pieces_` so that
 * `dispose` can remove it.
 */
#include "engine/bombs/S_Laser.h"

#include <algorithm>

#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/maps/S_Map.h"
#include "engine/match/MatchScreens.h"
#include "foundation/tool/S_GameArtAssetManager.h"
#include "foundation/tool/SpriteProxy.h"

namespace fuselo {

namespace {

constexpr double GUN_HEIGHT = 20;
constexpr double START_WIDTH = 6;
constexpr double MIDDLE_PITCH = 29;

/// How far the end piece reaches into what stops the beam.
constexpr double END_DEPTH = 10;

/// The frames of the beam's art.
struct Pieces {
    Direction direction;
    int start;
    int middle;
    int end;
};

// Down and up count their frames backwards, so down starts with 6 and ends with 4. Each direction
// that can be fired needs a row, because `showBeam` uses the result of its search unchecked.
constexpr Pieces PIECES[] = {
    {Direction::RIGHT, 1, 2, 3},
    {Direction::LEFT, 10, 11, 12},
    {Direction::DOWN, 6, 5, 4},
    {Direction::UP, 9, 8, 7},
};

}  // namespace

S_Laser::S_Laser(S_AbstractRobot* robot, Direction direct)
    : S_AbstractBomb(robot->game, robot), robot_(robot), direct_(direct) {}

double S_Laser::xPos() const {
    return robot_->view->xPos();
}

double S_Laser::yPos() const {
    return robot_->view->yPos() - GUN_HEIGHT;
}

bool S_Laser::stopsBeam(Cell cell) const {
    return map->isBlock(cell) && map->getRobot(cell).empty();
}

void S_Laser::shoot() {
    std::vector<Cell> cells{robot_->view->cell()};
    // The cell that stops the beam is in the list, as its last, and so is hit too. A cell outside
    // the scene is never added.
    while (!stopsBeam(cells.back()) && !S_Map::isOutOfScene(cells.back() + getStep(direct_))) {
        cells.push_back(cells.back() + getStep(direct_));
    }
    // The beam is drawn before the hits, because `showBeam` asks the map again whether the last
    // cell stops it, and a hit may change the answer.
    showBeam(cells);
    for (const Cell cell : cells) {
        hitRobotUnderPoint(cell, false);
        hitItem(cell);
    }
}

void S_Laser::showBeam(const std::vector<Cell>& cells) {
    const Pieces& frames = *std::ranges::find(PIECES, direct_, &Pieces::direction);
    const bool horizontal = getStep(direct_).x != 0;
    const auto start = addPiece(*container_, frames.start, 0);
    const bool stopped = stopsBeam(cells.back());
    // For the robot's cell, an open one and a box, this gives 3 - 1 = 2. With the box right beside
    // the robot it gives 1, which leaves no room for a middle, and the end piece goes at 6 + 10 =
    // 16.
    const int passed = static_cast<int>(cells.size()) - (stopped ? 1 : 0);
    if (stopped && passed <= 1) {
        addPiece(*container_, frames.end, START_WIDTH + END_DEPTH);
        return;
    }

    const auto middle = create<SpriteProxy>();
    middle->setPosition(toPoint(getStep(direct_)) *
                        (horizontal ? start->width() : start->height()));
    container_->addChildAt(middle, 0);
    for (int i = 0; i < passed; ++i) {
        addPiece(*middle, frames.middle, i * MIDDLE_PITCH);
    }
    if (stopped) {
        // The middle pieces come in whole steps of 29, so the strip they form is scaled to the
        // measured length before the end piece closes it.
        const double length = lengthTo(cells[passed - 1]);
        horizontal ? middle->setWidth(length + START_WIDTH)
                   : middle->setHeight(length + START_WIDTH);
        addPiece(*container_, frames.end, length + END_DEPTH);
    }
}

double S_Laser::lengthTo(Cell lastPassed) const {
    const Point way = cornerOf(lastPassed) - position();
    const int sideways = getStep(direct_).x;
    return std::abs(sideways != 0 ? way.x - sideways * HALF_CELL : way.y - HALF_CELL);
}

Ref<ReelProxy> S_Laser::addPiece(SpriteProxy& parent, int frame, double distance) {
    auto piece = S_GameArtAssetManager::getLaserBlastClip(frame);
    piece->setPosition(toPoint(getStep(direct_)) * distance);
    matchJuggler().add(piece);
    parent.addChild(piece);
    pieces_.push_back(piece);
    return piece;
}

void S_Laser::dispose() {
    for (const auto& piece : std::exchange(pieces_, {})) {
        removeClip(piece);
    }
    container_->removeFromParent();
}

}  // namespace fuselo
