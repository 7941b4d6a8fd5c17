/*
 * Builds effect art ahead of its first use by calling the same makers that the effects use and
 * dropping what they return. Weapon and aura art is built only if the class name of its item
 * occurs in the game's mapPropArr. Blast art is built whatever the items are, with one more bomb
 * clip in two of the modes.
 */
#include "engine/gameEngine/EffectPreload.h"

#include <algorithm>

#include "engine/gameEngine/Effects.h"
#include "engine/gameEngine/S_FuseloArmatureFactory.h"
#include "engine/match/S_GameController.h"
#include "foundation/data/GameMode.h"
#include "foundation/tool/S_GameArtAssetManager.h"
#include "platform/core/Strings.h"

namespace fuselo {

namespace {

constexpr int BLAST_PIECES = 9;
constexpr int BEAM_PIECES = 12;
constexpr int HAMMER_BADGE = 15;

// The comparison is by exact name, so a class name spelled differently in mapPropArr just means
// that its art is not preloaded.
bool mayDrop(const S_GameController& game, std::string_view className) {
    return std::ranges::count(game.mapPropArr, className) > 0;
}

void preloadFlamer() {
    for (const Direction facing : FOUR_DIRECTIONS) {
        const std::string tail = S_FuseloArmatureFactory::getPathTail(facing);
        makeImage("flamer_bag" + tail);
        makeImage("flamer_gun" + tail);
        // Unlike preloadClip, startInnerClip puts its clip on the match juggler, so the clip has
        // to be taken off again.
        removeClip(startInnerClip(concat("flame_animation", nameOf(facing))));
    }
}

void preloadLightning() {
    for (const Direction facing : FOUR_DIRECTIONS) {
        preloadClip("thunder" + S_FuseloArmatureFactory::getPathTail(facing));
    }
    for (const auto* symbol : {"thunderEffect", "lightening_point", "lightening_line"}) {
        preloadClip(symbol);
    }
}

void preloadLaser() {
    S_GameArtAssetManager::getLaserHeadClip();
    // The pieces count from 1, so the last one, 12, is included.
    for (int frame = 1; frame <= BEAM_PIECES; ++frame) {
        S_GameArtAssetManager::getLaserBlastClip(frame);
    }
}

void preloadShockWave() {
    for (const Direction facing : FOUR_DIRECTIONS) {
        preloadClip(concat("terminalFire", nameOf(facing)));
    }
}

// Pairs an item's class name with the function that loads its art. A further weapon needs only a
// row here.
constexpr std::pair<std::string_view, void (*)()> WEAPONS[] = {
    {"S_FlamerProp", preloadFlamer},
    {"S_LighteningProp", preloadLightning},
    {"S_LaserGunProp", preloadLaser},
    {"S_TerminalHammerProp", preloadShockWave},
};

}  // namespace

void preloadWeapons(const S_GameController& game) {
    // The use badge: its digits, and its icons, which are all drawn with the first.
    preloadClip("numberClip");
    S_GameArtAssetManager::getPropTimeImage(HAMMER_BADGE);

    preloadClip("smoke_animation");
    // The loop runs over the table and not over the items, so a weapon that occurs several times
    // in mapPropArr is still loaded once.
    for (const auto& [className, preload] : WEAPONS) {
        if (mayDrop(game, className)) {
            preload();
        }
    }
}

void preloadAura(const S_GameController& game) {
    if (mayDrop(game, "S_InvincibilityProp")) {
        for (const auto* symbol :
             {"invincibityPlay", "inv_base", "inv_eff1", "inv_eff2", "inv_circle"}) {
            preloadClip(symbol);
        }
    }
}

void preloadBlasts(const S_GameController& game) {
    preloadClip("terminalHammer_explode");
    S_GameArtAssetManager::getBombClip("bomb0");
    if (game.gameMode == GameMode::SOCCER_MODE || game.gameMode == GameMode::BLOCK_HIT_MODE) {
        S_GameArtAssetManager::getBombClip("bomb0_s");
    }
    S_GameArtAssetManager::getBrickExploreDisplay();
    S_GameArtAssetManager::getBulletExploreDisplay();
    for (int frame = 1; frame <= BLAST_PIECES; ++frame) {
        S_GameArtAssetManager::getBlastClip(frame);
    }
}

}  // namespace fuselo
