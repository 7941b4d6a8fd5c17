/*
 * Keeps one compile-time table that ties each pick-up's name to its package, its type and a
 * function that makes it. Lookups by name and by live object search that table, and
 * registerItemClasses hands the same rows to the PickUpRegistry. Both makeItem forms end in a
 * row's make function; the one that takes a name finds the row first.
 */
#include "engine/items/ItemClass.h"

#include "engine/items/rides/Rides.h"
#include "engine/items/rides/S_DragonProp.h"
#include "engine/items/rides/S_FrogProp.h"
#include "engine/items/tools/PowerUps.h"
#include "engine/items/tools/S_InvincibilityProp.h"
#include "engine/items/tools/S_ShieldProp.h"
#include "engine/items/weapons/S_BoxingProp.h"
#include "engine/items/weapons/S_FlamerProp.h"
#include "engine/items/weapons/S_HammerProp.h"
#include "engine/items/weapons/S_LaserGunProp.h"
#include "engine/items/weapons/S_LighteningProp.h"
#include "engine/items/weapons/S_PackageBombProp.h"
#include "engine/items/weapons/S_TerminalHammerProp.h"
#include "engine/match/S_GameController.h"

namespace fuselo {

namespace {

using enum PickUpClass::Package;

template <class Item>
constexpr PickUpClass entry(std::string_view name, PickUpClass::Package package) {
    // The match arrives as a plain Object. The reference cast throws std::bad_cast when that is
    // not an S_GameController, so no item is made for a foreign match.
    return {name, package, &typeid(Item), [](Object& match, Cell cell) -> IPickUp* {
                auto& game = dynamic_cast<S_GameController&>(match);
                return game.make<Item>(&game, cell);
            }};
}

// A pick-up without a row here can be neither found nor made by name, and is not registered.
constexpr PickUpClass CLASSES[] = {
    entry<S_NumProp>("S_NumProp", Tools),
    entry<S_PowProp>("S_PowProp", Tools),
    entry<S_SpeedProp>("S_SpeedProp", Tools),
    entry<S_LifeProp>("S_LifeProp", Tools),
    entry<S_BombShoesProp>("S_BombShoesProp", Tools),
    entry<S_TreasureProp>("S_TreasureProp", Tools),
    entry<S_InvincibilityProp>("S_InvincibilityProp", Tools),
    entry<S_ShieldProp>("S_ShieldProp", Tools),
    entry<S_BoxingProp>("S_BoxingProp", Weapons),
    entry<S_FlamerProp>("S_FlamerProp", Weapons),
    entry<S_HammerProp>("S_HammerProp", Weapons),
    entry<S_LaserGunProp>("S_LaserGunProp", Weapons),
    entry<S_LighteningProp>("S_LighteningProp", Weapons),
    entry<S_PackageBombProp>("S_PackageBombProp", Weapons),
    entry<S_TerminalHammerProp>("S_TerminalHammerProp", Weapons),
    entry<S_ShotGunProp>("S_ShotGunProp", Weapons),
    entry<S_TripleShootGunProp>("S_TripleShootGunProp", Weapons),
    entry<S_CarProp>("S_CarProp", Rides),
    entry<S_DragonProp>("S_DragonProp", Rides),
    entry<S_FrogProp>("S_FrogProp", Rides),
    entry<S_MotoCycleProp>("S_MotoCycleProp", Rides),
};

}  // namespace

std::span<const PickUpClass> allItemClasses() {
    // The table has static storage, so the span and the row pointers stay valid for the whole run.
    return CLASSES;
}

const PickUpClass* findItemClass(std::string_view name) {
    return findPickUpClass(CLASSES, name);
}

const PickUpClass* itemClassOf(const IPickUp& item) {
    return pickUpClassOf(CLASSES, item);
}

S_AbstractItem* makeItem(S_GameController* game, const PickUpClass& itemClass, Cell cell) {
    // The cast is unchecked, so itemClass must be a row whose make function yields an
    // S_AbstractItem.
    return static_cast<S_AbstractItem*>(itemClass.make(*game, cell));
}

S_AbstractItem* makeItem(S_GameController* game, std::string_view className, Cell cell) {
    // The name is resolved before anything is made, so an unknown one leaves the cell's present
    // prop alone.
    return makeItem(game, requirePickUpClass(CLASSES, className), cell);
}

void registerItemClasses() {
    PickUpRegistry::addAll(CLASSES);
}

}  // namespace fuselo
