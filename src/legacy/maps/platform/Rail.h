#pragma once

#include <vector>

#include "legacy/maps/platform/AbstractPlatForm.h"

namespace fuselo::legacy {

/// One piece of the tram car's track. It is only a picture and a path point, and leaves its cell
/// empty. The pieces join the track in the order in which they are made.
class Rail : public AbstractPlatForm {
public:
    Rail(Game* game, Cell cell, int railNum = 0) : AbstractPlatForm(game, cell), railNum(railNum) {}
    void init() override;

    /// The track. The match empties it at the end of a level.
    static std::vector<Weak<Rail>>& railArr();
    static void addRailArr(Rail* rail) { railArr().emplace_back(rail); }

    /// The turn that the car makes on reaching the piece; see `Tractor`.
    const int railNum;

protected:
    void addMap() override;
};

}  // namespace fuselo::legacy
