#pragma once

#include <functional>
#include <string_view>

#include "foundation/tool/ImageProxy.h"
#include "foundation/tool/ReelProxy.h"

namespace fuselo {

class Armature;

/// Rasterises library art once for a match and hands out new pictures and players over it. Frame
/// numbers count from 1. Art always shows at its library size, and the scale of the first request
/// holds for all later ones. Rasterising an object takes it out of its parent.
struct S_GameArtAssetManager {
    using ArmatureSource = std::function<Ref<Armature>(std::string_view)>;

    /// The part of a blast or a laser beam on that frame of its art. The laser has frames without
    /// a part, for which the answer is null.
    static Ref<ReelProxy> getBlastClip(int frame);
    static Ref<ReelProxy> getLaserBlastClip(int frame);
    static Ref<ReelProxy> getLaserHeadClip();
    static Ref<ReelTexture> getItemEffectClip();

    /// A name with a tail, such as "bomb0_s", is the bomb before the underscore tinted red.
    static Ref<ReelProxy> getBombClip(std::string_view name);
    static Ref<ReelProxy> getBrickExploreDisplay();
    static Ref<ReelProxy> getBulletExploreDisplay();

    /// The capture ring of a robot, by its number from 1.
    static Ref<ReelProxy> getFlagDisplay(int robotNumber);

    /// A box design and a weapon badge. A frame that holds none is a `RangeError`.
    static Ref<ImageProxy> getBlockImage(int frame);
    static Ref<ImageProxy> getPropTimeImage(int frame);

    /// A new armature from the source, which the engine's armature factory sets when it is made.
    static Ref<Armature> getCacheArmature(std::string_view name);
    static void setArmatureSource(ArmatureSource source);

    /// The object as it looks now; the second keeps the picture under the symbol's name.
    static Ref<ImageProxy> transDisplayToImage(AnyDisplay object, int scale);
    static Ref<ImageProxy> transDisplayToCustomImage(AnyDisplay object, int scale);

    static constexpr std::string_view USUAL_SUFFIX = "_down";

    /// All frames of a clip, kept under the symbol's name and the suffix. A clip without a symbol
    /// is kept only under a suffix of its own.
    static Ref<ReelProxy> transMcToCustomClip(AnyDisplay clip, int scale,
                                              std::string_view suffix = USUAL_SUFFIX,
                                              bool useCache = true);
    static Ref<ReelTexture> transMcToTextures(AnyDisplay clip, int scale);

    /// Packs all box designs into their sheets.
    static void generateTileTextures(int scale);

    /// Forgets everything. A bitmap is freed when the last picture that shows it is.
    static void clear();
};

}  // namespace fuselo
