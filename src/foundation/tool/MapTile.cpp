/*
 * Arranges designs in rows of equal cells, paints them together into one bitmap and gives each
 * frame its region of it. `layout` measures every design before it places the first, because the
 * largest width and height set the cell size. `generateBitmap` relies on the cells and positions
 * left by `layout`; those are in points, while the sheet is in pixels.
 */
#include "foundation/tool/MapTile.h"

#include <algorithm>

namespace fuselo {
namespace {

constexpr int SHEET_PIXELS = 512;

/// No cell starts further right than this, in points.
constexpr int ROW_LIMIT = 200;

}  // namespace

void MapTile::add(int frame, AnyDisplay art) {
    designs_.push_back({frame, share(art.object)});
    container_->addChild(art);
}

void MapTile::layout() {
    std::vector<Rect> allBounds;
    for (const Design& design : designs_) {
        design.art->setPosition(0, 0);
        const Rect& bounds = allBounds.emplace_back(design.art->getBounds(container_).roundedOut());
        maxWidth = std::max(maxWidth, static_cast<int>(bounds.width));
        maxHeight = std::max(maxHeight, static_cast<int>(bounds.height));
    }
    Point cell;
    for (std::size_t index = 0; index < designs_.size(); ++index) {
        const Rect& bounds = allBounds[index];
        // Bounds at (-10, -30) of 20 by 30, in a cell of 40 by 50, give the origin (20, 50).
        const Point origin{std::trunc(-bounds.x + (maxWidth - bounds.width) / 2),
                           maxHeight - bounds.bottom()};
        designs_[index].cell = cell;
        designs_[index].art->setPosition(cell + origin);
        cell.x += maxWidth + gap;
        // Cells 60 wide start at 0, 65, 130 and 195; the next would start at 260 and so opens a
        // new row.
        if (cell.x >= ROW_LIMIT) {
            cell = {0, cell.y + maxHeight + gap};
        }
    }
}

void MapTile::generateBitmap(int scale) {
    // A group with more rows than the usual sheet holds gets a taller one.
    const double bottom = designs_.empty() ? 0 : (designs_.back().cell.y + maxHeight) * scale;
    bitmapData =
        create<Bitmap>(SHEET_PIXELS, std::max(SHEET_PIXELS, static_cast<int>(bottom)), scale);
    const Matrix toPixels = Matrix::scaling(scale, scale);
    bitmapData->draw(container_, toPixels);
    for (const auto& [frame, art, cell] : designs_) {
        const Rect area{cell.x, cell.y, static_cast<double>(maxWidth),
                        static_cast<double>(maxHeight)};
        // The art stands at `cell + origin`, so this difference is the cell's corner measured from
        // the art's own origin.
        tiles[frame] = {bitmapData->region(toPixels.apply(area)), cell - art->position(), scale,
                        frame};
    }
}

}  // namespace fuselo
