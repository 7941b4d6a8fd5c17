/*
 * Casts the lightning: it gathers the cells in a widening wedge ahead of the robot, picks up to
 * six of them and makes one strike for each. The strikes run by themselves from then on, and this
 * command keeps no hold on them. It only counts its own frames in the robot's chain and finishes
 * after `TOTAL_TIME`, whatever the flash clip does.
 */
#include "engine/commands/weapon/S_LighteningPlayCommand.h"

#include "engine/commands/weapon/S_LighteningGridCommand.h"
#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/maps/S_Box.h"
#include "engine/maps/S_Map.h"
#include "engine/match/S_GameController.h"
#include "foundation/RootConstants.h"
#include "foundation/robot/CommandChain.h"
#include "foundation/tool/SpriteProxy.h"
#include "platform/core/Chance.h"

namespace fuselo {

namespace {

constexpr int TOTAL_TIME = 2 * RootConstants::GAME_FRAMERATE;

}  // namespace

S_LighteningPlayCommand::S_LighteningPlayCommand(S_AbstractWeapon* lightning,
                                                 const DisplayObject& wand)
    : WeaponPlayCommand(lightning), flash_(startClip("thunderEffect", 1)) {
    // The list can be empty, when the robot faces the arena's edge from beside it. The flash and
    // the wait still take place.
    for (const Cell target : chooseTargets()) {
        game_.make<S_LighteningGridCommand>(robot_, robot_->view->cell(), target);
    }
    robot_->inEnginerArr->addCommand(this);

    SpriteProxy& floor = *game_.view->floorContainer();
    flash_->setPosition(pointIn(floor, wand));
    floor.addChild(flash_);
    playOnce(flash_);
}

/// The cells ahead, one wider on each side with every step, as far as the grid goes.
std::vector<Cell> S_LighteningPlayCommand::wedge() const {
    const Cell ahead = getStep(facing_);
    // Swapping the coordinates gives the direction across: ahead (0, -1) gives aside (1, 0). The
    // sign does not matter, as the offsets run both ways.
    const Cell aside{std::abs(ahead.y), std::abs(ahead.x)};
    std::vector<Cell> cells;
    for (int distance = 1; distance < GameConfig::MAP_WIDTH; ++distance) {
        // Three cells at distance 1, five at distance 2, and so on, less those outside the arena.
        for (int offset = -distance; offset <= distance; ++offset) {
            const Cell cell = robot_->view->cell() + ahead * distance + aside * offset;
            if (!S_Map::isOutOfScene(cell)) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

/// Open cells before walls. A group that is wanted whole is taken in its order, without a draw.
std::vector<Cell> S_LighteningPlayCommand::chooseTargets() const {
    std::vector<Cell> candidates = wedge();
    if (candidates.size() <= LIGHTENING_NUM) {
        return candidates;
    }
    std::vector<Cell> open;
    std::vector<Cell> walls;
    for (const Cell cell : candidates) {
        // Only a box whose `isExist` is false counts as a wall; a cell with any other box is open.
        const S_Box* box = map_.getBox(cell);
        (box && !box->isExist ? walls : open).push_back(cell);
    }
    if (open.size() >= LIGHTENING_NUM) {
        return sampleAtRandom(open, LIGHTENING_NUM);
    }
    // With four open cells, two walls are drawn. There are always enough, because more than six
    // candidates came this far and each is either open or a wall.
    const int wallsWanted = LIGHTENING_NUM - static_cast<int>(open.size());
    for (const Cell wall : sampleAtRandom(walls, wallsWanted)) {
        open.push_back(wall);
    }
    return open;
}

void S_LighteningPlayCommand::execute() {
    if (++frames_ >= TOTAL_TIME) {
        finish();
    }
}

void S_LighteningPlayCommand::clearPlay() {
    // The flash may still be playing if the command is ended early, so it is taken away here.
    removeClip(flash_);
}

}  // namespace fuselo
