#pragma once

#include <string_view>

#include "engine/gameEngine/GridGeometry.h"
#include "foundation/tool/ReelProxy.h"

namespace fuselo {

class S_GameController;

void playSound(std::string_view id);

/// A frame animation of a library symbol, or of its first child, running on the match juggler.
Ref<ReelProxy> startClip(std::string_view symbol, int scale = GameConfig::ASSET_SCALE);
Ref<ReelProxy> startInnerClip(std::string_view symbol);

/// Removes the clip after its first pass, and then calls back.
void playOnce(const Ref<ReelProxy>& clip, const Handler& done = nullptr);

/// Takes a clip, which may be null, off its parent and off the juggler for good.
void removeClip(const Ref<ReelProxy>& clip);

/// Shows something that gives light: in the floor layer, or at night above the darkness.
void showLit(S_GameController& game, AnyDisplay object);

/// Where a point of the object's own space lies in another space.
Point pointIn(const DisplayObject& space, const DisplayObject& object, Point point = {});

}  // namespace fuselo
