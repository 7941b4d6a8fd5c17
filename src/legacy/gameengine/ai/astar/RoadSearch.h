#pragma once

#include "foundation/astar/NodeSearch.h"

namespace fuselo::legacy {

class AIRobot;

/// The roads of one robot over the nodes of its arena.
class RoadSearch : public IRoadSearch {
public:
    explicit RoadSearch(AIRobot* robot);

    AstartPath findPath(Cell target) override;

private:
    AIRobot* robot_;
    NodeSearch search_;
};

}  // namespace fuselo::legacy
