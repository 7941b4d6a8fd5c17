#include "engine/gameEngine/EffectPreload.h"

#include <algorithm>

#include "engine/gameEngine/Effects.h"
#include "engine/match/S_GameController.h"
#include "foundation/tool/S_GameArtAssetManager.h"
#include "platform/core/Strings.h"

namespace fuselo {

namespace {

constexpr int BLAST_PIECES = 9;

}  // namespace

void preloadEffects(const S_GameController& game) {
    removeClip(startClip("terminalHammer_explode"));
    S_GameArtAssetManager::getBombClip("bomb0");
    S_GameArtAssetManager::getBrickExploreDisplay();
    for (int frame = 1; frame <= BLAST_PIECES; ++frame) {
        S_GameArtAssetManager::getBlastClip(frame);
    }

    const auto mayDrop = [&game](std::string_view className) {
        return std::ranges::count(game.mapPropArr, className) > 0;
    };
    if (mayDrop("S_InvincibilityProp")) {
        for (const auto* symbol :
             {"invincibityPlay", "inv_base", "inv_eff1", "inv_eff2", "inv_circle"}) {
            removeClip(startClip(symbol));
        }
    }
    if (mayDrop("S_FlamerProp")) {
        for (const Direction direction : FOUR_DIRECTIONS) {
            removeClip(startInnerClip(concat("flame_animation", nameOf(direction))));
        }
    }
}

}  // namespace fuselo
