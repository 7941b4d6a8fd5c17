/*
 * Finds the record of a pick-up class by name or by an object's type, either in a table that the
 * caller passes or in the registry that `perRun` holds. The registry keeps pointers to the records
 * and views of their names, not copies.
 */
#include "foundation/robot/PickUp.h"

#include <algorithm>
#include <map>

#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"

namespace fuselo {

namespace {

struct Registered {
    std::map<std::string_view, const PickUpClass*> byName;
};

}  // namespace

void PickUpRegistry::add(const PickUpClass& pickUpClass) {
    // `emplace` leaves an existing entry alone, so the first record under a name stays and a later
    // one is ignored.
    perRun<Registered>().byName.emplace(pickUpClass.name, &pickUpClass);
}

const PickUpClass* PickUpRegistry::getClassByName(std::string_view name) {
    const auto& byName = perRun<Registered>().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const PickUpClass* PickUpRegistry::classOf(const IPickUp& pickUp) {
    for (const auto& [name, pickUpClass] : perRun<Registered>().byName) {
        // The test is for the exact dynamic type: an object of a derived class does not match the
        // record of its base.
        if (pickUpClass->isClassOf(pickUp)) {
            return pickUpClass;
        }
    }
    return nullptr;
}

void PickUpRegistry::addAll(std::span<const PickUpClass> classes) {
    for (const PickUpClass& pickUpClass : classes) {
        add(pickUpClass);
    }
}

const PickUpClass* findPickUpClass(std::span<const PickUpClass> classes, std::string_view name) {
    const auto found = std::ranges::find(classes, name, &PickUpClass::name);
    // The address is that of the table's own element, which callers can compare with other
    // pointers to the record.
    return found == classes.end() ? nullptr : &*found;
}

const PickUpClass* pickUpClassOf(std::span<const PickUpClass> classes, const IPickUp& pickUp) {
    const auto found = std::ranges::find_if(
        classes, [&pickUp](const PickUpClass& candidate) { return candidate.isClassOf(pickUp); });
    return found == classes.end() ? nullptr : &*found;
}

const PickUpClass& requirePickUpClass(std::span<const PickUpClass> classes, std::string_view name) {
    const PickUpClass* found = findPickUpClass(classes, name);
    if (!found) {
        throw LookupError(concat("No pick-up class is named ", name));
    }
    return *found;
}

}  // namespace fuselo
