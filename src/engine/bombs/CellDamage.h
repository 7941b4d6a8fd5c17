#pragma once

#include "foundation/data/Direction.h"

namespace fuselo {

class S_AbstractRobot;
class S_Map;

// What blasts and weapons do to the things on one cell. The attacker, who earns the points, may be
// null.

/// Breaks a breakable box and frees its cell at once. Answers whether there was one.
bool breakBox(S_Map& map, Cell cell, S_AbstractRobot* attacker);

/// The same, and a fixed box shows sparks from a hit that travels in that direction.
void hitBox(S_Map& map, Cell cell, Direction direction, S_AbstractRobot* attacker);

void setOffBombs(S_Map& map, Cell cell);
void smashProp(S_Map& map, Cell cell);

/// A hammer's way: a pick-up that lies under a bomb is left alone.
void setOffBombsOrSmashProp(S_Map& map, Cell cell);

/// Deals a lethal hit to every robot on the cell but the attacker.
void strikeOthers(S_Map& map, Cell cell, S_AbstractRobot* attacker);

}  // namespace fuselo
