#pragma once

namespace fuselo {

class S_GameController;

/// Rasterises, behind the loading screen, the effects of this game that are large enough to stall
/// the frame in which they are first needed.
void preloadEffects(const S_GameController& game);

}  // namespace fuselo
