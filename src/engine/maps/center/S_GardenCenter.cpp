/*
 * Runs a flower through a cycle that scatters props. The frame counter calls open(), the end of
 * the "open" animation reaches flowerMoved(), and that throws the props and closes the flower a
 * second later. chooseTargets() works on plain cells alone, and throwProps() feeds it the free
 * cells of the map.
 */
#include "engine/maps/center/S_GardenCenter.h"

#include <algorithm>
#include <cmath>

#include "engine/gameEngine/Effects.h"
#include "engine/items/ItemClass.h"
#include "engine/items/S_AbstractItem.h"
#include "engine/match/S_GameController.h"
#include "foundation/GameConfig.h"
#include "platform/core/Chance.h"
#include "platform/skeleton/Armature.h"
#include "platform/tween/Tween.h"

namespace fuselo {

namespace {

constexpr double OPEN_SECONDS = 1;
constexpr double SHORTEST_FLIGHT_SECONDS = 0.8;

/// A prop comes down close to where it then lies, so that it does not hop when it can be taken.
constexpr Point PROP_LANDING{0, 25};

using Quarter = std::vector<Cell>;

/// Clockwise from the top left.
std::vector<Quarter> splitIntoQuarters(const std::vector<Cell>& cells) {
    std::vector<Quarter> quarters(4);
    for (const Cell cell : cells) {
        // On 17 by 15 cells the halves divide at 8 and 7, so columns 0 to 7 are left and rows 0 to
        // 6 are upper; the middle column and row fall to the right and lower quarters.
        const bool right = cell.x >= GameConfig::MAP_WIDTH / 2;
        const bool lower = cell.y >= GameConfig::MAP_HEIGHT / 2;
        quarters[lower ? (right ? 2 : 3) : (right ? 1 : 0)].push_back(cell);
    }
    return quarters;
}

// Diagonal neighbours touch as well, and so does the cell itself: {5, 5} touches {6, 6} but not
// {7, 5}.
bool touchesAny(Cell cell, const std::vector<Cell>& others) {
    return std::ranges::any_of(others, [cell](Cell other) {
        return std::abs(cell.x - other.x) <= 1 && std::abs(cell.y - other.y) <= 1;
    });
}

}  // namespace

std::vector<Cell> S_GardenCenter::chooseTargets(const std::vector<Cell>& freeCells) {
    if (std::ssize(freeCells) < MIN_NUM) {
        return {};
    }
    std::vector<Quarter> quarters = splitIntoQuarters(freeCells);
    Quarter first;
    // Quarters may be empty and are drawn until one is not. The minimum above guarantees that one
    // has cells, without which this loop would run out of quarters.
    while (first.empty()) {
        first = takeAtRandom(quarters);
    }
    std::vector<Cell> chosen{pickAtRandom(first)};
    // If the draws used up all the quarters, the second cell has to come from the first one's
    // quarter.
    if (quarters.empty()) {
        quarters.push_back(first);
    }
    // A pass either adds a cell or drops a quarter with nothing left far enough away, so the loop
    // ends, and the result may be a single cell.
    while (std::ssize(chosen) < ITEM_COUNT && !quarters.empty()) {
        const auto quarter = quarters.begin() + randomIndex(quarters.size());
        std::erase_if(*quarter, [&](Cell cell) { return touchesAny(cell, chosen); });
        if (quarter->empty()) {
            quarters.erase(quarter);
        } else {
            chosen.push_back(takeAtRandom(*quarter));
        }
    }
    return chosen;
}

void S_GardenCenter::addDisplay() {
    showArmature("center_garden", {0, -45});
    flower_ = armature_->childArmature("flower");
    effect_ = armature_->childArmature("effect");
    flower_->play("normal");
    effect_->play("normal");
    flower_->addEventListener(Event::COMPLETE, {this, &S_GardenCenter::flowerMoved});
    repeatEvery(ACTIVE_GAP, {this, &S_GardenCenter::open});
}

void S_GardenCenter::open() {
    playSound("sound_flower");
    flower_->play("open");
    effect_->play("play");
}

void S_GardenCenter::flowerMoved(AnimationEvent& event) {
    // The listener also hears the other animations of the flower finish, such as "close", and
    // these must not throw props.
    if (event.animation == "open") {
        throwProps();
        Tween::delayedCall(OPEN_SECONDS, {this, [this] { flower_->play("close"); }}).start();
    }
}

void S_GardenCenter::throwProps() {
    // The limit is tested once for the whole throw, not for each prop.
    if (game->currentItemsNum >= S_GameController::TOTAL_ITEM_ON_STAGE ||
        game->mapPropArr.empty()) {
        return;
    }
    for (const Cell target : chooseTargets(S_AbstractMoveObject::getAllEmptyPositions(map))) {
        S_AbstractItem* prop = makeItem(game, pickAtRandom(game->mapPropArr), target);
        // The prop is made for its target cell and then flies there from the flower. A draw of 0.1
        // gives 0.8 + 0.4 = 1.2 seconds, and the flight lasts at most 1.3.
        prop->throwFrom(cornerOf(gridCell()), cornerOf(target) + PROP_LANDING,
                        SHORTEST_FLIGHT_SECONDS + std::abs(randomReal() - 0.5));
    }
}

}  // namespace fuselo
