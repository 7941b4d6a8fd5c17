/*
 * Creates armatures that the world clock drives, and takes them down again. The caller puts the
 * display on screen and keeps the reference, which removeScenery() needs later.
 */
#include "engine/maps/Scenery.h"

#include "engine/gameEngine/S_FuseloArmatureFactory.h"
#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/skeleton/WorldClock.h"

namespace fuselo {

Ref<Armature> makeScenery(std::string_view name, std::string_view animation) {
    auto armature = S_FuseloArmatureFactory::Instance().createArmature(name);
    if (!armature) {
        throw LookupError(concat("no loaded armature is named \"", name, "\""));
    }
    if (!animation.empty()) {
        armature->play(animation);
    }
    worldClock().add(armature);
    return armature;
}

// Leaves the clock before the disposal, so that the clock does not advance a disposed armature.
void removeScenery(const Ref<Armature>& armature) {
    if (armature) {
        worldClock().remove(armature);
        armature->display()->removeFromParent();
        armature->dispose();
    }
}

}  // namespace fuselo
