#pragma once

#include "engine/commands/S_AbstractCommand.h"
#include "foundation/data/Direction.h"
#include "platform/geometry/Geometry.h"

namespace fuselo {

class S_AbstractRobot;

/// One point of a shock wave, executed at once: a flame there, and the hit on the cell under it.
/// The points lie closer than cells, so only the first on a cell `hits`.
class SeismcWaveCommand : public S_AbstractCommand {
public:
    SeismcWaveCommand(S_AbstractRobot* wielder, Direction direction, Point point, bool hits)
        : wielder_(wielder), direction_(direction), point_(point), hits_(hits) {}

    void execute() override;

private:
    S_AbstractRobot* wielder_;
    Direction direction_;
    Point point_;
    bool hits_;
};

}  // namespace fuselo
