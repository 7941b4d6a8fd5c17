#pragma once

#include "foundation/data/Cell.h"

namespace fuselo::legacy {

class AbstractRobot;
class Map;

// What bombs, weapons and rides do to the things they reach. The scorer may be null.

/// A lethal hit, which scores a kill unless a ride or a shield takes it. The caller tests the
/// victim's state. A sheep is passed over.
void strikeRobot(AbstractRobot* victim, AbstractRobot* scorer);

/// Strikes the robots of the cell that are in the state "normal", but the striker itself.
void strikeOthersOn(Cell cell, AbstractRobot* striker);

// Each of these answers whether the cell held such a thing.
bool breakBox(Map& map, Cell cell, AbstractRobot* scorer);
bool setOffBombs(Map& map, Cell cell);
bool flipSwitch(Map& map, Cell cell);

}  // namespace fuselo::legacy
