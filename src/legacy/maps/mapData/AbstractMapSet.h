#pragma once

#include <string>
#include <string_view>

#include "legacy/maps/mapData/AbstractMapData.h"

namespace fuselo {
class Bitmap;
}

namespace fuselo::legacy {

/// What sets one arena's pictures apart: its floor, and its block of frames in the catalogue clip.
struct ArenaArt {
    std::string_view background;
    int beginNum;
    int fixedPropNum;
    int unfixedPropNum;
};

/// One themed arena during one level. It draws the floor, tells the box builder which designs are
/// the arena's, and owns the layout object.
class AbstractMapSet : public Object, public TwoStep {
public:
    /// The set of that stage, such as "Cinema". An unknown name is a `LookupError`.
    static AbstractMapSet* make(std::string_view stageName, MapMaster* mapMaster, Game* game);

    AbstractMapSet(MapMaster* mapMaster, Game* game, std::string_view stageName,
                   const ArenaArt& art, AbstractMapData* mapData);
    void init() override;

    /// Lays out the level and starts the box builder. Set `mapData->unfixNum` first.
    void create();
    void dispose();

    AbstractMapData* const mapData;
    std::string mapName;

private:
    Game* const game_;
    MapMaster* const mapMaster_;
    const ArenaArt art_;
    Ref<Bitmap> bmp_;
};

}  // namespace fuselo::legacy
