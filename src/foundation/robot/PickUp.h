#pragma once

#include <span>
#include <string_view>
#include <typeinfo>

#include "foundation/data/Cell.h"
#include "platform/core/Object.h"

namespace fuselo {

/// A pick-up of either engine, as far as a robot's record knows it.
class IPickUp {
public:
    virtual ~IPickUp() = default;
    virtual void dispose() = 0;
};

/// A pick-up that takes a lethal hit in its robot's place.
class IShield {
public:
    virtual ~IShield() = default;
    virtual void addUseNum() = 0;
};

/// One class of pick-ups as a value: what prop bags and the lists of wanted props hold. There is
/// one record for each class, so its address names it.
struct PickUpClass {
    enum class Package { Rides, Tools, Weapons, Collection };

    bool isClassOf(const IPickUp& pickUp) const { return typeid(pickUp) == *type; }

    std::string_view name;
    Package package;
    const std::type_info* type;

    /// Puts a new one on the cell. `match` is the match object of the class's own engine.
    IPickUp* (*make)(Object& match, Cell cell);
};

/// The pick-up classes of the run by name. The two engines share no name.
struct PickUpRegistry {
    /// The record must outlive the run.
    static void add(const PickUpClass& pickUpClass);

    /// Each answers null for what was not registered.
    static const PickUpClass* getClassByName(std::string_view name);
    static const PickUpClass* classOf(const IPickUp& pickUp);

    /// Adds each record of an engine's table.
    static void addAll(std::span<const PickUpClass> classes);
};

/// The look-ups that each engine makes in its own table of classes. Each of the first two answers
/// null for what the table lacks.
const PickUpClass* findPickUpClass(std::span<const PickUpClass> classes, std::string_view name);
const PickUpClass* pickUpClassOf(std::span<const PickUpClass> classes, const IPickUp& pickUp);

/// An unknown name is a `LookupError`.
const PickUpClass& requirePickUpClass(std::span<const PickUpClass> classes, std::string_view name);

}  // namespace fuselo
