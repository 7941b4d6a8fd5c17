/*
 * Turns library art into bitmaps on first request and wraps the kept result in new proxies. For
 * the game's own art, `wholeSymbol` keeps all frames of a symbol by name, and `partOf` keeps the
 * first child on one frame by symbol and frame. Art that callers bring is keyed by its symbol's
 * name. Box designs are packed into sheets in one pass. The results sit in one `ArtCache`, which
 * `clear` empties.
 */
#include "foundation/tool/S_GameArtAssetManager.h"

#include <map>
#include <set>

#include "foundation/GameConfig.h"
#include "foundation/devkit/Attach.h"
#include "foundation/devkit/GC.h"
#include "foundation/tool/MapTile.h"
#include "foundation/tool/Rasteriser.h"
#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"

namespace fuselo {
namespace {

/// What is wider than this, in points, is no box design.
constexpr double MAX_TILE_WIDTH = 50;
constexpr ColorTransform SUPER_BOMB_TINT{1, 0.2, 0.2, 1, 0.5, 0, 0};

// Lookups with `[]` create an entry before it is filled, so a null reference or a picture without
// a bitmap means that nothing has been rasterised for that key yet.
struct ArtCache {
    /// The game's own art by name, the parts of it by name and frame, and what callers brought.
    std::map<std::string, Ref<ReelTexture>> named;
    std::map<std::pair<std::string, int>, Ref<ReelTexture>> parts;
    std::map<std::string, Ref<ReelTexture>> reels;
    std::map<std::string, SpriteTexture> pictures;

    std::map<int, SpriteTexture> badges;
    std::map<int, SpriteTexture> blocks;
    std::set<int> preparedBlocks;
};

// Being apart from `ArtCache`, the source survives `clear`.
struct Armatures {
    S_GameArtAssetManager::ArmatureSource source;
};

ArtCache& cache() {
    return perRun<ArtCache>();
}

// Passes null on, so that a frame without a part reaches the caller as null and not as a player
// without frames.
Ref<ReelProxy> playerOf(const Ref<ReelTexture>& texture) {
    return texture ? create<ReelProxy>(*texture) : nullptr;
}

// The key names the entry and the symbol names the art, so "bomb0_s" and "bomb0" are kept side by
// side though both are drawn from "bomb0". The tint is not in the key, so one key must stand for
// one tint.
Ref<ReelTexture> wholeSymbol(std::string_view key, std::string_view symbol,
                             const ColorTransform& tint = {}) {
    Ref<ReelTexture>& entry = cache().named[std::string(key)];
    if (!entry) {
        entry = create<ReelTexture>(
            rasteriseFrames(Attach::getReel(symbol), GameConfig::ASSET_SCALE, tint));
    }
    return entry;
}

Ref<ReelTexture> wholeSymbol(std::string_view symbol) {
    return wholeSymbol(symbol, symbol);
}

/// The animation that is the first child on that frame, or null.
Ref<ReelTexture> partOf(const std::string& symbol, int frame) {
    // A frame without a child leaves its entry null, which looks like a new one, so the reel is
    // fetched and tried again on the next request.
    Ref<ReelTexture>& entry = cache().parts[{symbol, frame}];
    if (!entry) {
        const Ref<Clip> whole = Attach::getReel(symbol);
        whole->gotoAndStop(frame);
        if (whole->numChildren() > 0) {
            entry =
                create<ReelTexture>(rasteriseFrames(whole->getChildAt(0), GameConfig::ASSET_SCALE));
        }
    }
    return entry;
}

Ref<ReelTexture> broughtClip(AnyDisplay clip, int scale, std::string_view suffix, bool useCache) {
    const std::string symbol = clip.object ? clip.object->symbolName() : std::string();
    Ref<ReelTexture>& entry = cache().reels[concat(symbol, suffix)];
    // Clips without a symbol would all share the key that is the suffix alone. Under the empty or
    // the usual suffix they are therefore rasterised anew on each call, while a suffix of the
    // caller's own makes the entry reusable.
    const bool isNamed =
        !symbol.empty() || (!suffix.empty() && suffix != S_GameArtAssetManager::USUAL_SUFFIX);
    // With `useCache` off the new frames also replace the kept ones, and later cached requests get
    // them.
    if (!entry || !useCache || !isNamed) {
        entry = create<ReelTexture>(rasteriseFrames(clip, scale));
    }
    return entry;
}

const SpriteTexture& onFrame(const std::map<int, SpriteTexture>& pictures, int frame,
                             std::string_view symbol) {
    const auto found = pictures.find(frame);
    if (found == pictures.end()) {
        throw RangeError(
            concat("\"", symbol, "\" has no picture on frame ", std::to_string(frame)));
    }
    return found->second;
}

}  // namespace

Ref<ReelProxy> S_GameArtAssetManager::getBlastClip(int frame) {
    return playerOf(partOf("exp0", frame));
}

Ref<ReelProxy> S_GameArtAssetManager::getLaserBlastClip(int frame) {
    return playerOf(partOf("laserCartoon", frame));
}

Ref<ReelProxy> S_GameArtAssetManager::getLaserHeadClip() {
    return playerOf(wholeSymbol("lasergun_Play"));
}

Ref<ReelTexture> S_GameArtAssetManager::getItemEffectClip() {
    return wholeSymbol("effect_getItem");
}

Ref<ReelProxy> S_GameArtAssetManager::getBombClip(std::string_view name) {
    // Without an underscore `find` gives `npos`, `substr` keeps the whole name, and the art stays
    // untinted. "bomb0_s" gives "bomb0", which differs from the name and so takes the tint.
    const std::string_view symbol = name.substr(0, name.find('_'));
    return playerOf(wholeSymbol(name, symbol, symbol == name ? ColorTransform() : SUPER_BOMB_TINT));
}

Ref<ReelProxy> S_GameArtAssetManager::getBrickExploreDisplay() {
    return playerOf(wholeSymbol("brickExp"));
}

Ref<ReelProxy> S_GameArtAssetManager::getBulletExploreDisplay() {
    return playerOf(partOf("bulltExp", 1));
}

Ref<ReelProxy> S_GameArtAssetManager::getFlagDisplay(int robotNumber) {
    return playerOf(wholeSymbol("r" + std::to_string(robotNumber) + "_progress"));
}

Ref<ImageProxy> S_GameArtAssetManager::getBlockImage(int frame) {
    if (cache().blocks.empty()) {
        generateTileTextures(GameConfig::ASSET_SCALE);
    }
    const SpriteTexture& tile = onFrame(cache().blocks, frame, "mapMaterial");
    // An arena uses a tenth of the designs, so only those asked for are painted ahead.
    if (cache().preparedBlocks.insert(frame).second) {
        prepareForMatch(*tile.display);
    }
    return create<ImageProxy>(tile);
}

Ref<ImageProxy> S_GameArtAssetManager::getPropTimeImage(int frame) {
    auto& badges = cache().badges;
    if (badges.empty()) {
        const Ref<Clip> all = Attach::getReel("useTime");
        for (int each = 1; each <= all->totalFrames(); ++each) {
            all->gotoAndStop(each);
            // An empty frame gets no entry, which is what makes `onFrame` throw for it later.
            if (all->numChildren() > 0) {
                badges[each] = rasterisePicture(all, 1);
            }
        }
    }
    return create<ImageProxy>(onFrame(badges, frame, "useTime"));
}

Ref<Armature> S_GameArtAssetManager::getCacheArmature(std::string_view name) {
    // Asking may make a new factory, which sets the source again.
    const ArmatureSource source = perRun<Armatures>().source;
    if (!source) {
        throw LookupError(concat("no armature is loaded yet, so there is no \"", name, "\""));
    }
    return source(name);
}

void S_GameArtAssetManager::setArmatureSource(ArmatureSource source) {
    perRun<Armatures>().source = std::move(source);
}

Ref<ImageProxy> S_GameArtAssetManager::transDisplayToImage(AnyDisplay object, int scale) {
    return create<ImageProxy>(rasterisePicture(object, scale));
}

Ref<ImageProxy> S_GameArtAssetManager::transDisplayToCustomImage(AnyDisplay object, int scale) {
    // Without a symbol's name there is no key to keep the picture under.
    if (!object.object || object.object->symbolName().empty()) {
        return transDisplayToImage(object, scale);
    }
    SpriteTexture& entry = cache().pictures[object.object->symbolName()];
    if (!entry.display) {
        entry = rasterisePicture(object, scale);
    }
    return create<ImageProxy>(entry);
}

Ref<ReelProxy> S_GameArtAssetManager::transMcToCustomClip(AnyDisplay clip, int scale,
                                                          std::string_view suffix, bool useCache) {
    if (auto* timeline = dynamic_cast<Clip*>(clip.object)) {
        timeline->stop();
    }
    return playerOf(broughtClip(clip, scale, suffix, useCache));
}

Ref<ReelTexture> S_GameArtAssetManager::transMcToTextures(AnyDisplay clip, int scale) {
    return broughtClip(clip, scale, "", true);
}

void S_GameArtAssetManager::generateTileTextures(int scale) {
    const Ref<Clip> designs = Attach::getReel("mapMaterial");
    std::vector<MapTile> sheets;
    std::string group;
    for (int frame = 1; frame <= designs->totalFrames(); ++frame) {
        designs->gotoAndStop(frame);
        if (designs->numChildren() == 0 || designs->getChildAt(0)->width() > MAX_TILE_WIDTH) {
            continue;
        }
        const std::string label = designs->currentFrameLabel();
        // A new label opens a new sheet, and frames without a label stay on the current one.
        // Frames labelled "a", "", "b" make two sheets, the first with frames 1 and 2. The first
        // design opens a sheet even without a label.
        if (sheets.empty() || (!label.empty() && label != group)) {
            sheets.emplace_back();
            group = label;
        }
        sheets.back().add(frame, designs->getChildAt(0));
    }

    cache().blocks.clear();
    // The new sheets have new bitmaps, so each design has to be prepared again. A frame left in
    // this set would skip that in `getBlockImage`.
    cache().preparedBlocks.clear();
    for (MapTile& sheet : sheets) {
        sheet.layout();
        sheet.generateBitmap(scale);
        // Moves the entries over instead of copying them. Each frame was added to one sheet, so no
        // key meets another.
        cache().blocks.merge(sheet.tiles);
    }
}

void S_GameArtAssetManager::clear() {
    cache() = {};
    GC::clear();
}

}  // namespace fuselo
