#pragma once

#include <string>

#include "engine/maps/platform/S_AbstractPlatform.h"

namespace fuselo {

class S_CrabController;
class S_CrabView;

/// A crab. Its kind, of `S_HVDirection`, is the way that it faces, and crabs go sideways: a
/// "Vertical" one walks along its row. The whole lane is reserved. Once the crab has left its first
/// cell, this tile is the `platform` of the cell that it is on.
class S_CrabPlatform : public S_AbstractPlatform {
public:
    S_CrabPlatform(S_GameController* game, Cell cell, std::string_view kind)
        : S_AbstractPlatform(game, cell), hvDirection(kind) {}

    void init() override;
    void dispose() override;

    /// The unit step of its first walk: to the right, or downwards.
    Cell laneStep() const;

    std::string hvDirection;
    S_CrabView* view = nullptr;
    S_CrabController* controller = nullptr;

private:
    void addMap() override;
};

}  // namespace fuselo
