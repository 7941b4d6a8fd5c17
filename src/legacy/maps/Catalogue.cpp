/*
 * Makes clips of cell art at the grid's scale, and shifts a cell's corner by the fixed offset of
 * the match's layers.
 */
#include "legacy/maps/Catalogue.h"

#include "foundation/devkit/Attach.h"
#include "legacy/gameengine/AbstractObject.h"

namespace fuselo::legacy {

Ref<Clip> makeCellArt(std::string_view symbol) {
    Ref<Clip> clip = Attach::getReel(symbol);
    clip->setScale(ART_SCALE);
    return clip;
}

Point layerPointOf(Cell cell) {
    return cornerOf(cell) + Point{GameConfig::EXCURSION_X, GameConfig::EXCURSION_Y};
}

}  // namespace fuselo::legacy
