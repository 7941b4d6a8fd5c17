#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/maps/S_Grid.h"
#include "foundation/data/Cell.h"
#include "platform/core/Time.h"

namespace fuselo {

class S_AbstractMapAsset;
class S_GameController;
class S_Map;

/// Builds the arena of one level from a queue of steps, one to each tick of a timer, so that the
/// loading screen moves. It then stays on as the keeper of the level's drop settings.
class S_MapManager : public Object {
public:
    static constexpr double STEP_MILLISECONDS = 100;

    explicit S_MapManager(S_GameController* game);

    void pushInLoadQueue(const Handler& step) { queue_.push_back(step); }

    /// Queues the floor, the rows of boxes, the special tiles and the centre piece.
    void startLoadMap();

    /// Runs the queue, and at its end calls the match's `loadOver`.
    void beginLoad();

    /// Abandons a build that is under way.
    void dispose() { timer_.cancel(); }

    /// The arena data writes each cell's build record through these.
    void setNull(Cell cell, double weight);
    void setFixedProb(Cell cell, double weight, int design);
    void setUnfixedProb(Cell cell, double probability, int area = -1);
    void setMidBox(Cell cell, MidBox block);

    S_AbstractMapAsset* mapAsset = nullptr;

    /// The number of the arena's first box design, how many fixed designs follow it, and the two
    /// breakable ones of this level, counted from 1.
    int beginNum = 0;
    int fixedPropNum = 0;
    std::vector<int> unfixedFrameArr;

    /// The chance that a broken box drops anything.
    double propProb;

    /// The match's own prop bag.
    std::vector<std::string>& propArr;

    /// How many more rides the boxes of this level may drop.
    int vehicleNum = 4;

    /// How many treasure boxes stand.
    int treasureBox = 0;

private:
    void runStep();
    void createBackground();
    void createRow();
    void createBox(Cell cell, bool breakable, int design);
    void createOrgans();
    void createCenter();
    void createRebounds();
    void complete();

    S_GameController* game_;
    S_Map* map_;
    std::deque<Handler> queue_;
    Timer timer_;
    int totalSteps_ = 0;
    int doneSteps_ = 0;
    int currentRow_ = 0;
};

}  // namespace fuselo
