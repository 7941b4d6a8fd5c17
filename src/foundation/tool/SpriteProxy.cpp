/*
 * Puts armatures into a container by way of their display objects, with one insertion path for
 * armatures and plain objects alike.
 */
#include "foundation/tool/SpriteProxy.h"

#include "platform/skeleton/Armature.h"

namespace fuselo {

void SpriteProxy::addArmature(const Ref<Armature>& armature) {
    addChild(armature->display());
}

void SpriteProxy::removeArmature(const Ref<Armature>& armature) {
    removeChild(armature->display());
}

void SpriteProxy::addDisplayObjectAt(AnyDisplay object, int index) {
    // `addChildAt` takes a real position, so -1 has to be turned into a plain `addChild` here.
    if (index == -1) {
        addChild(object);
    } else {
        addChildAt(object, index);
    }
}

void SpriteProxy::addArmatureAt(const Ref<Armature>& armature, int index) {
    addDisplayObjectAt(armature->display(), index);
}

void SpriteProxy::dispose() {
    removeAllEventListeners();
    setFragmentFilter(nullptr);
}

}  // namespace fuselo
