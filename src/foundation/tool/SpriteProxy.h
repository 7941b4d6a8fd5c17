#pragma once

#include "platform/display/Container.h"

namespace fuselo {

class Armature;

/// A container of the match, on either renderer, that also takes armatures. It holds an armature's
/// picture, not the armature.
class SpriteProxy : public Container {
public:
    /// Without an index the child goes to the bottom.
    void addChildAt(AnyDisplay child, int index = 0) { Container::addChildAt(child, index); }

    void addDisplayObject(AnyDisplay object) { addChild(object); }
    void addArmature(const Ref<Armature>& armature);
    void removeArmature(const Ref<Armature>& armature);

    /// For these two, the index -1 stands for the top.
    void addDisplayObjectAt(AnyDisplay object, int index = 0);
    void addArmatureAt(const Ref<Armature>& armature, int index = 0);

    /// Drops its listeners and its shader. Taking it off its parent is the caller's job.
    void dispose();
};

}  // namespace fuselo
