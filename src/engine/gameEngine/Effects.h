#pragma once

#include <string_view>

#include "engine/gameEngine/GridGeometry.h"
#include "foundation/data/Direction.h"
#include "foundation/tool/ReelProxy.h"

namespace fuselo {

class S_GameController;

void playSound(std::string_view id);

/// A frame animation of a library symbol, which stands still until it is put on the juggler.
Ref<ReelProxy> makeClip(std::string_view symbol, int scale = GameConfig::ASSET_SCALE);

/// Rasterises a symbol's frames now, so that they do not stall the frame that first shows them.
inline void preloadClip(std::string_view symbol) {
    makeClip(symbol);
}

/// A frame animation of a library symbol, or of its first child, running on the match juggler.
Ref<ReelProxy> startClip(std::string_view symbol, int scale = GameConfig::ASSET_SCALE);
Ref<ReelProxy> startInnerClip(std::string_view symbol);

/// A still picture of a library symbol.
Ref<DisplayObject> makeImage(std::string_view symbol, int scale = GameConfig::ASSET_SCALE);

/// Removes the clip after its first pass, and then calls back.
void playOnce(const Ref<ReelProxy>& clip, const Handler& done = nullptr);

/// Takes a clip, which may be null, off its parent and off the juggler for good.
void removeClip(const Ref<ReelProxy>& clip);

/// Shows something that gives light: in the floor layer, or at night above the darkness.
void showLit(S_GameController& game, AnyDisplay object);

/// Plays a symbol once at a point of the map, lit.
Ref<ReelProxy> showEffect(S_GameController& game, std::string_view symbol, Point point,
                          int scale = GameConfig::ASSET_SCALE);

/// The puff of something that sets off in that direction.
void showSmoke(S_GameController& game, Point point, Direction direction);

/// Where a point of the object's own space lies in another space.
Point pointIn(const DisplayObject& space, const DisplayObject& object, Point point = {});

}  // namespace fuselo
