/*
 * Builds a robot's picture of the arena in one pass. Scan goes through the cells around the robot,
 * and classify files each new one by what it holds. A bomb also throws its blast lines over other
 * cells, which enter the danger list, get a new node cost and count as visited. At the end the
 * free cells that turned out to be threatened are taken out, and isDangerous answers from the
 * finished lists.
 */
#include "legacy/gameengine/ai/Perception.h"

#include <algorithm>
#include <array>

#include "foundation/ai/AIProfile.h"
#include "foundation/robot/IVehicle.h"
#include "foundation/robot/RobotModel.h"
#include "legacy/bombs/ThrownBombs.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/items/collection/CoinProp.h"
#include "legacy/items/weapons/AbstractWeapon.h"
#include "legacy/maps/Box.h"
#include "legacy/maps/Map.h"
#include "legacy/maps/platform/Flag.h"
#include "legacy/maps/platform/Hazards.h"

namespace fuselo::legacy {
namespace {

/// The line above a bomb is feared only once fewer frames than this are left.
constexpr int UPPER_ARM_FRAMES = 30;

/// One look around, ring by ring.
class Scan {
public:
    Scan(const AbstractRobot& robot, const AIControlSettings& settings)
        : robot_(robot), settings_(settings), map_(*robot.map()) {}

    Perception run() {
        const Cell centre = robot_.view->cell();
        const int range = std::min(settings_.findRange, GameConfig::MAP_WIDTH);
        for (int ring = 1; ring <= range; ++ring) {
            // Each ring runs over its whole square, and the visited table drops what is known:
            // ring 2 covers 25 cells, of which ring 1 has had 9. The robot's own cell comes up in
            // the middle of ring 1, so with a range of 0 nothing is seen at all.
            for (int dx = ring; dx >= -ring; --dx) {
                for (int dy = ring; dy >= -ring; --dy) {
                    const Cell cell = centre + Cell{dx, dy};
                    // The bounds test has to come first, because registerNode uses the cell as an
                    // index.
                    if (!Map::isOutOfScene(cell) && registerNode(cell)) {
                        classify(cell);
                    }
                }
            }
        }
        // This has to wait for the end: a bomb found in ring 3 may threaten a cell that ring 1
        // filed as free.
        std::erase_if(seen_.freeArr,
                      [this](Cell cell) { return seen_.isDangerous(cell, DangerFrames::EVER); });
        // The result is moved out, so a Scan is good for one run.
        return std::move(seen_);
    }

private:
    /// Answers whether the cell is new.
    bool registerNode(Cell cell) { return !std::exchange(visited_[cell.x][cell.y], true); }

    void classify(Cell cell) {
        const auto* crocodile = dynamic_cast<const Crocodile*>(map_.getPlatForm(cell));
        const auto* flag = dynamic_cast<const Flag*>(map_.getPlatForm(cell));
        // The first match decides. A branch that files nothing still ends the matter: a box on a
        // belt or a calm crocodile does not count as floor.
        if (map_.getFire(cell)) {
            seen_.dangerArr.push_back({cell, 0});
        } else if (!map_.getBomb(cell).empty()) {
            fileBombs(cell, crocodile);
        } else if (const AbstractItem* item = map_.getProp(cell)) {
            filePickUp(cell, *item);
        } else if (const Box* box = map_.getBox(cell)) {
            if (box->isExist && !map_.isBelt(cell)) {
                seen_.boxArr.push_back(cell);
            }
        } else if (crocodile) {
            if (crocodile->isDanger) {
                seen_.dangerArr.push_back({cell, 0});
            }
        } else if (flag && flag->isExist) {
            seen_.flagArr.push_back(cell);
        } else {
            fileFloor(cell);
        }
    }

    void fileBombs(Cell cell, const Crocodile* crocodile) {
        for (const Bomb* bomb : map_.getBomb(cell)) {
            // A crocodile's bite sets the bomb off early.
            const int fuse = bomb->leavingsTime();
            // With a fuse of 60 frames and a crocodile that bites in 25, the cell is filed with
            // 25.
            const int frames = crocodile ? std::min(fuse, crocodile->leavingsTime()) : fuse;
            seen_.bombArr.push_back({cell, frames});
            seen_.dangerArr.push_back({cell, frames});
            map_.setNodeCost(cell, bomb->nodeCost());
            // A landmine threatens its own cell only and throws no blast lines.
            if (!isA<LandmineBomb>(bomb)) {
                projectBlast(cell, *bomb, frames);
            }
        }
    }

    void projectBlast(Cell centre, const Bomb& bomb, int frames) {
        using enum Direction;
        std::vector<Direction> arms{LEFT, RIGHT, DOWN, UP};
        for (int distance = 1; distance <= bomb.bombPow() && !arms.empty(); ++distance) {
            const auto tipOf = [&](Direction arm) { return centre + getStep(arm) * distance; };
            // An arm that meets the map's edge or a box is dropped for good, before that cell is
            // filed. With a power of 3 and a box two cells to the left, the left arm covers one
            // cell.
            std::erase_if(arms, [&](Direction arm) {
                return Map::isOutOfScene(tipOf(arm)) || map_.getBox(tipOf(arm));
            });
            for (const Direction arm : arms) {
                // At 29 frames the upper cell is filed as a danger, at 30 it is not. It is
                // weighted and registered in both cases, so the rings pass over it later.
                if (arm != UP || frames < UPPER_ARM_FRAMES) {
                    seen_.dangerArr.push_back({tipOf(arm), frames});
                }
                map_.setNodeCost(tipOf(arm), bomb.nodeCost());
                registerNode(tipOf(arm));
            }
        }
    }

    void filePickUp(Cell cell, const AbstractItem& item) {
        const auto isItsClass = [&item](const PickUpClass* kind) { return kind->isClassOf(item); };
        if (isA<CoinProp>(&item)) {
            seen_.propCoinArr.push_back(cell);
        } else if (std::ranges::none_of(settings_.aiAllowEatProp, isItsClass)) {
            return;
        } else if (isA<AbstractWeapon>(&item)) {
            seen_.weaponArr.push_back(cell);
        } else if (isA<IVehicle>(&item)) {
            seen_.vehicleArr.push_back(cell);
        } else {
            seen_.propArr.push_back(cell);
        }
    }

    void fileFloor(Cell cell) {
        for (const AbstractRobot* other : map_.getRobot(cell)) {
            const RobotState state = other->model->state;
            // The robot itself has to be left out because its own cell is scanned too.
            if (other != &robot_ && robot_.game->allAttactRobot(other) &&
                (state == RobotState::NORMAL || state == RobotState::STUN)) {
                seen_.otherRobotArr.push_back(other->view->cell());
            }
        }
        // Asked apart from the robots, so a cell can be listed both for a robot on it and as free.
        if (!map_.isBlock(cell)) {
            seen_.freeArr.push_back(cell);
        }
    }

    const AbstractRobot& robot_;
    const AIControlSettings& settings_;
    Map& map_;
    Perception seen_;
    std::array<std::array<bool, GameConfig::MAP_HEIGHT>, GameConfig::MAP_WIDTH> visited_{};
};

}  // namespace

Perception Perception::scan(const AbstractRobot& robot, const AIControlSettings& settings) {
    return Scan(robot, settings).run();
}

bool Perception::isDangerous(Cell cell, int withinFrames) const {
    // The limit is inclusive: within 30 frames, an entry of 30 counts and one of 31 does not. One
    // matching entry is enough when the cell is listed several times.
    return std::ranges::any_of(dangerArr, [=](const Danger& danger) {
        return danger.cell == cell && danger.frames <= withinFrames;
    });
}

}  // namespace fuselo::legacy
