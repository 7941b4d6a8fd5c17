#pragma once

#include <map>
#include <vector>

#include "foundation/tool/SpriteTexture.h"
#include "platform/display/Container.h"

namespace fuselo {

/// Packs one group of box designs into a sheet of equal cells. Each design is centred across its
/// cell and stands on its bottom edge. Add the designs, then call `layout` and `generateBitmap`.
class MapTile {
public:
    static constexpr int gap = 5;

    /// Takes the art out of its parent.
    void add(int frame, AnyDisplay art);
    void layout();
    void generateBitmap(int scale = 2);
    void dispose() { *this = {}; }

    /// The size of a cell, in points.
    int maxWidth = 0;
    int maxHeight = 0;

    /// By frame number.
    std::map<int, SpriteTexture> tiles;
    Ref<Bitmap> bitmapData;

private:
    struct Design {
        int frame = 0;
        Ref<DisplayObject> art;
        Point cell;
    };

    Ref<Container> container_ = create<Container>();
    std::vector<Design> designs_;
};

}  // namespace fuselo
