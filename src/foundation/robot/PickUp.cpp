#include "foundation/robot/PickUp.h"

#include <map>

#include "platform/core/Runtime.h"

namespace fuselo {

namespace {

struct Registered {
    std::map<std::string_view, const PickUpClass*> byName;
};

}  // namespace

void PickUpRegistry::add(const PickUpClass& pickUpClass) {
    perRun<Registered>().byName.emplace(pickUpClass.name, &pickUpClass);
}

const PickUpClass* PickUpRegistry::getClassByName(std::string_view name) {
    const auto& byName = perRun<Registered>().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const PickUpClass* PickUpRegistry::classOf(const IPickUp& pickUp) {
    for (const auto& [name, pickUpClass] : perRun<Registered>().byName) {
        if (pickUpClass->isClassOf(pickUp)) {
            return pickUpClass;
        }
    }
    return nullptr;
}

}  // namespace fuselo
