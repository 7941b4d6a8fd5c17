#pragma once

#include <array>

namespace fuselo::legacy {

/// What a centre piece puts out at one difficulty.
struct DropRule {
    enum class Product { PickUp, Bomb, Other };

    /// Easy, normal, hard.
    using Table = std::array<DropRule, 3>;

    /// The row of the difficulty being played; any other name counts as "normal".
    static DropRule forDifficulty(const Table& table);

    Product draw() const;

    double pickUpChance = 1;
    double bombChance = 0;
    int bombPower = 1;
};

}  // namespace fuselo::legacy
