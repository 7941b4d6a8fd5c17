#pragma once

#include <map>

#include "engine/maps/platform/DangerMarks.h"
#include "engine/maps/platform/S_AbstractPlatform.h"

namespace fuselo {

class ReelProxy;
class S_RailWayPlatform;

/// Runs along the rails at one pixel a frame, stuns the robots and sets off the bombs on its cell,
/// and stops for good where the track ends. Its cell is that of its top-left pixel. It lays a
/// straight rail under itself, and is in no slot of the grid.
class S_ToyTrain : public S_AbstractPlatform {
public:
    static constexpr int TURN_FRAMES = 4;
    static constexpr int SOUND_EVERY_FRAMES = 200;

    /// On its own cell and the three ahead.
    static constexpr int DANGER_CELLS = 4;
    static constexpr double DANGER_COST = 1000;

    S_ToyTrain(S_GameController* game, Cell cell, Direction direction);

    void init() override;
    void dispose() override;

    double xPos() const override { return xPos_; }
    double yPos() const override { return yPos_; }
    int xN() const override;
    int yN() const override;

private:
    /// In a turn it rolls on in its old direction; after it, it keeps its marks for one cell.
    enum class Phase { Running, Turning, LeavingCurve };

    struct Look {
        Ref<ReelProxy> smoke;
        Ref<ReelProxy> train;
    };

    void addMap() override {}
    void setDisplay() override;
    void hideLook();
    void showLook();
    void place(Point position);
    void initialise();
    void trainEngine();
    void trainHit();
    void checkGrid();
    void checkForRotate();
    void platformDetect();
    void setDangerous();
    S_RailWayPlatform* railOn(Cell cell) const;

    Direction direction_;
    Cell step_;
    Phase phase_ = Phase::Running;
    std::map<Direction, Look> looks_;
    DangerMarks danger_;

    /// A turn snaps the train by up to a cell; the picture sweeps round the bend instead.
    Point lag_;
    int turnCount_ = 0;
    int soundCount_ = 0;
};

}  // namespace fuselo
