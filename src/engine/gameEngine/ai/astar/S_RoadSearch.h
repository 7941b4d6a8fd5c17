#pragma once

#include "foundation/astar/NodeSearch.h"

namespace fuselo {

class S_AbstractRobot;

/// The roads of one robot over the nodes of its arena.
class S_RoadSearch : public IRoadSearch {
public:
    explicit S_RoadSearch(S_AbstractRobot* robot);

    AstartPath findPath(Cell target) override;

private:
    S_AbstractRobot* robot_;
    NodeSearch search_;
};

}  // namespace fuselo
