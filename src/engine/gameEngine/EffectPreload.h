#pragma once

namespace fuselo {

class S_GameController;

// Each rasterises, behind the loading screen, art that is large enough to stall the frame in which
// it is first needed. They belong to different steps of the build, so that the screen keeps moving.

/// What the weapons in the game's prop bag show in the hand and in an attack.
void preloadWeapons(const S_GameController& game);

/// The invincibility's start clip and aura.
void preloadAura(const S_GameController& game);

/// Bombs, blasts and debris.
void preloadBlasts(const S_GameController& game);

}  // namespace fuselo
