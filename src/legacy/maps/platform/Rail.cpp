#include "legacy/maps/platform/Rail.h"

#include "platform/core/Runtime.h"
#include "platform/display/Clip.h"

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

    // The catalogue's first frame also holds a box, and shows that unless told otherwise.
    mc->childAs<Clip>(0)->gotoAndStop("rail");
}

void Rail::addMap() {
    setPosition(cornerOf(cell_));
}

}  // namespace fuselo::legacy
