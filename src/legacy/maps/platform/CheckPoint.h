#pragma once

#include <vector>

#include "legacy/maps/platform/AbstractPlatForm.h"

namespace fuselo::legacy {

/// One stage of a robot's race: reaching the one that shows scores a point and shows the next.
/// Without an owner it is a base.
class CheckPoint : public AbstractPlatForm {
public:
    static constexpr int NO_OWNER = -1;

    CheckPoint(Game* game, Cell cell, CheckPoint* next = nullptr, int owner = NO_OWNER);
    void init() override;

    /// Scores, if the check point shows and is that robot's.
    void hit(int robotId);
    void hide();
    void show();

    const bool isBase;
    int owner;
    bool isShow = true;
    bool isHit = false;
    CheckPoint* nextCheckPoint;

    /// For a trigger in the map's list: the check points that count on its cell.
    std::vector<CheckPoint*> checkPointArr;
};

}  // namespace fuselo::legacy
