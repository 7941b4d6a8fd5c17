#pragma once

#include "foundation/robot/PickUp.h"

namespace fuselo::legacy {

class AbstractItem;
class Game;

/// The class of that name, such as "NumProp", or null. "Bomb" is one too, as prop pools hold it.
const PickUpClass* findItemClass(std::string_view name);

/// The very class of the pick-up, never its base.
const PickUpClass* itemClassOf(const IPickUp& item);

/// Puts a new pick-up on the cell. The class "Bomb" lays a bomb without an owner and answers null.
AbstractItem* makeItem(Game* game, const PickUpClass& itemClass, Cell cell);

/// An unknown name is a `LookupError`.
AbstractItem* makeItem(Game* game, std::string_view className, Cell cell);

/// Enters this engine's pick-ups in the `PickUpRegistry`.
void registerItemClasses();

}  // namespace fuselo::legacy
