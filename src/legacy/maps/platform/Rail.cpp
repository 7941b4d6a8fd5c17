#include "legacy/maps/platform/Rail.h"

#include "platform/core/Runtime.h"

namespace fuselo::legacy {

std::vector<Weak<Rail>>& Rail::railArr() {
    struct Track {
        std::vector<Weak<Rail>> pieces;
    };
    return perRun<Track>().pieces;
}

void Rail::init() {
    AbstractPlatForm::init();
    addRailArr(this);
}

void Rail::addMap() {
    setPosition(cornerOf(cell_));
}

}  // namespace fuselo::legacy
