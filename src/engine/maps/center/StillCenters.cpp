/*
 * Shows a plain image instead of an armature, so armature_ stays null, which removeScenery()
 * ignores on disposal.
 */
#include "engine/maps/center/StillCenters.h"

#include "engine/gameEngine/Effects.h"
#include "foundation/tool/SpriteProxy.h"

namespace fuselo {

void S_PicnicCenter::addDisplay() {
    const auto picture = makeImage("picnic_center");
    picture->setPosition(0, -42);
    container_->addChild(picture);
}

}  // namespace fuselo
