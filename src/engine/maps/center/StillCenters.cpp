#include "engine/maps/center/StillCenters.h"

#include "engine/maps/Scenery.h"
#include "foundation/tool/SpriteProxy.h"

namespace fuselo {

void S_PicnicCenter::addDisplay() {
    const auto picture = makeStill("picnic_center");
    picture->setPosition(0, -42);
    container_->addChild(picture);
}

}  // namespace fuselo
