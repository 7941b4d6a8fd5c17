#pragma once

#include <string_view>

#include "platform/display/DisplayObject.h"

namespace fuselo {

class EndOverlay;
class S_GameInterface;
class S_ParticleManager;
class SpriteProxy;

/// The view of a match, the same for both renderers. In the view and in both of its layers, cell
/// (x, y) has its top-left corner at (30 x, 30 y); the floor layer stands 3 lower than the others.
class IGame {
public:
    virtual ~IGame() = default;

    /// The panel of the present level; null between levels.
    virtual S_GameInterface* gameInterface() const = 0;

    /// Shakes the view along an axis of `S_HVDirection`. Ignored while a shake runs.
    virtual void screenShock(int count, std::string_view axis, double amplitude) = 0;

    /// Builds the layers and the panel for a level.
    virtual void displayInit() = 0;

    /// May be called more than once for a level.
    virtual void gameStart() = 0;

    /// The level is decided.
    virtual void gameStop() = 0;

    /// Tears the level's display down.
    virtual void gameOver() = 0;
    virtual void dispose() = 0;

    virtual EndOverlay* endCartoon() const = 0;
    virtual void setEndCartoon(Ref<EndOverlay> overlay) = 0;

    virtual SpriteProxy* bgContainer() const = 0;

    /// Its children are sorted by depth ten times a second.
    virtual SpriteProxy* floorContainer() const = 0;

    /// The view itself, as a space for coordinates.
    virtual Container* viewContainer() = 0;

    /// Opens the pause screen and stops the match; closes it and goes on.
    virtual void gamePause() = 0;
    virtual void gameResume() = 0;

    /// Null on the native renderer.
    virtual S_ParticleManager* particle() const = 0;

    /// Each puts the object on top of the view, where the night does not darken it.
    virtual void addDisplay(AnyDisplay object) = 0;
    virtual void addSprite(AnyDisplay sprite) = 0;

    virtual void sortChildrens() = 0;
};

}  // namespace fuselo
