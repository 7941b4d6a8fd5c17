/*
 * Lists the pick-up classes of this engine and builds items from that list. A row joins a name, a
 * package, the type's identity and a function that makes the object on a cell. Callers find a row
 * by name or by an existing item, and `makeItem` runs its function. `registerItemClasses` hands
 * the same rows to the shared registry, so both ways of making an item rest on one table.
 */
#include "legacy/items/ItemClass.h"

#include "legacy/bombs/Bomb.h"
#include "legacy/gameengine/Game.h"
#include "legacy/items/collection/CoinProp.h"
#include "legacy/items/rides/HorseProp.h"
#include "legacy/items/rides/SpeedModeRides.h"
#include "legacy/items/tools/BombShoesProp.h"
#include "legacy/items/tools/InvincibilityProp.h"
#include "legacy/items/tools/PowerUps.h"
#include "legacy/items/tools/ShieldProp.h"
#include "legacy/items/weapons/ModeWeapons.h"
#include "legacy/items/weapons/ThrownWeapons.h"

namespace fuselo::legacy {

namespace {

using enum PickUpClass::Package;

template <class Item>
constexpr PickUpClass entry(std::string_view name, PickUpClass::Package package) {
    // The lambda captures nothing, so it turns into a plain function pointer and the row can be a
    // constant. The cast to a reference throws `std::bad_cast` if the match is not a `Game` of
    // this engine.
    return {name, package, &typeid(Item), [](Object& match, Cell cell) -> IPickUp* {
                auto& game = dynamic_cast<Game&>(match);
                return game.make<Item>(&game, cell);
            }};
}

// Follows the signature of the other rows' functions, so that a name drawn from a pool needs no
// special case for bombs. Callers must be ready for the null.
IPickUp* layBomb(Object& match, Cell cell) {
    auto& game = dynamic_cast<Game&>(match);
    game.make<Bomb>(&game, nullptr, cell);
    return nullptr;
}

// A new pick-up class needs a row here, or making it by name fails. The names are also used as
// plain strings elsewhere, such as "CoinProp" in the pacMan mode, so a renamed row must be changed
// there too. The table lasts as long as the program, so pointers to its rows stay valid.
constexpr PickUpClass CLASSES[] = {
    entry<NumProp>("NumProp", Tools),
    entry<PowProp>("PowProp", Tools),
    entry<SpeedProp>("SpeedProp", Tools),
    entry<LifeProp>("LifeProp", Tools),
    entry<ShieldProp>("ShieldProp", Tools),
    entry<BombShoesProp>("BombShoesProp", Tools),
    entry<InvincibilityProp>("InvincibilityProp", Tools),
    entry<CoinProp>("CoinProp", Collection),
    entry<MotoCycleProp>("MotoCycleProp", Rides),
    entry<CarProp>("CarProp", Rides),
    entry<HorseProp>("HorseProp", Rides),
    entry<DragonProp>("DragonProp", Rides),
    entry<HorseInSpeedMode>("HorseInSpeedMode", Rides),
    entry<MotoCycleInSpeedMode>("MotoCycleInSpeedMode", Rides),
    entry<HooverCraftInSpeedMode>("HooverCraftInSpeedMode", Rides),
    entry<CarInSpeedMode>("CarInSpeedMode", Rides),
    entry<HammerProp>("HammerProp", Weapons),
    entry<BoxingProp>("BoxingProp", Weapons),
    entry<PushBoxingProp>("PushBoxingProp", Weapons),
    entry<FlamerProp>("FlamerProp", Weapons),
    entry<WaterGunProp>("WaterGunProp", Weapons),
    entry<ShotGunProp>("ShotGunProp", Weapons),
    entry<TripleShootGunProp>("TripleShootGunProp", Weapons),
    entry<LaserGunProp>("LaserGunProp", Weapons),
    entry<LandmineProp>("LandmineProp", Weapons),
    entry<GrenadeProp>("GrenadeProp", Weapons),
    entry<LauncherProp>("LauncherProp", Weapons),
    entry<KillModeWeapon>("KillModeWeapon", Weapons),
    entry<SoccerModeWeapon>("SoccerModeWeapon", Weapons),
    entry<PacModeWeapon>("PacModeWeapon", Weapons),
    entry<WaterModeWeapon>("WaterModeWeapon", Weapons),
    entry<SpeedModeWeapon>("SpeedModeWeapon", Weapons),
    entry<NullWeapon>("NullWeapon", Weapons),
    {"Bomb", Tools, &typeid(Bomb), layBomb},
};

}  // namespace

const PickUpClass* findItemClass(std::string_view name) {
    return findPickUpClass(CLASSES, name);
}

// `AbstractItem::canEated` passes this row to the mode, which decides by it what a side may take.
const PickUpClass* itemClassOf(const IPickUp& item) {
    return pickUpClassOf(CLASSES, item);
}

AbstractItem* makeItem(Game* game, const PickUpClass& itemClass, Cell cell) {
    // The cast is unchecked, so the row must come from this engine's table, where the functions
    // give an `AbstractItem` or null. A null stays null through the cast.
    return static_cast<AbstractItem*>(itemClass.make(*game, cell));
}

AbstractItem* makeItem(Game* game, std::string_view className, Cell cell) {
    // The name is resolved before anything is built, so an unknown one leaves the map as it was.
    return makeItem(game, requirePickUpClass(CLASSES, className), cell);
}

void registerItemClasses() {
    PickUpRegistry::addAll(CLASSES);
}

}  // namespace fuselo::legacy
