#pragma once

#include <span>

#include "foundation/robot/PickUp.h"

namespace fuselo {

class S_AbstractItem;
class S_GameController;

std::span<const PickUpClass> allItemClasses();

/// The class of that name, such as "S_NumProp", or null.
const PickUpClass* findItemClass(std::string_view name);

/// Null for a mode's default weapon, which never lies on the map.
const PickUpClass* itemClassOf(const IPickUp& item);

/// Puts a new pick-up on the cell. An unknown name is a `LookupError`.
S_AbstractItem* makeItem(S_GameController* game, const PickUpClass& itemClass, Cell cell);
S_AbstractItem* makeItem(S_GameController* game, std::string_view className, Cell cell);

/// Enters this engine's pick-ups in the `PickUpRegistry`.
void registerItemClasses();

}  // namespace fuselo
