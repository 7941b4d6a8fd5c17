/*
 * Picks a table's row by the difficulty in play, and draws a product from a row.
 */
#include "legacy/maps/DropRule.h"

#include "foundation/GameModel.h"
#include "foundation/data/Difficulty.h"
#include "platform/core/Chance.h"

namespace fuselo::legacy {

DropRule DropRule::forDifficulty(const Table& table) {
    if (GameModel::difficulty == Difficulty::EASY) {
        return table.front();
    }
    return GameModel::difficulty == Difficulty::HARD ? table.back() : table[1];
}

DropRule::Product DropRule::draw() const {
    // One number serves both tests: with chances of 0.45 and 0.55, 0.3 gives a pick-up and 0.7 a
    // bomb.
    const double drawn = randomReal();
    if (drawn <= pickUpChance) {
        return Product::PickUp;
    }
    return drawn <= pickUpChance + bombChance ? Product::Bomb : Product::Other;
}

}  // namespace fuselo::legacy
