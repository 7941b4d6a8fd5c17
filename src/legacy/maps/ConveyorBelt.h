#pragma once

#include <vector>

#include "foundation/robot/IBombAdder.h"
#include "legacy/gameengine/AbstractObject.h"
#include "legacy/maps/DropRule.h"

namespace fuselo::legacy {

class AbstractRobot;

/// The candy machine and its belt. The machine puts a pick-up or a bomb on its exit cell every few
/// seconds. The belt carries all that lies on it, and at its end all but the robots vanish. Until
/// it has a track the machine stands still.
class ConveyorBelt : public AbstractObject, public IBombAdder, public TwoStep {
public:
    static constexpr int BUILD_DELAY = 210;

    ConveyorBelt(Game* game, Cell cell) : AbstractObject(game), cell_(cell) {}
    void init() override;
    void dispose() override;

    /// The cells lie side by side, first to last. The first one flows down.
    void setBeltTrack(int number, const std::vector<Cell>& track);
    void runEngine();

    /// The number of the layout. Every belt has the same picture.
    int beltId = 0;

private:
    /// One cell of the track. `flow` is the way by which it is entered.
    struct Stretch {
        /// Stops the move along the incoming flow once the object is level with a turning cell.
        Point modifyOffest(Point offset, Point position) const;

        Cell cell;
        Cell flow;
        Point move;
        bool turns;
    };

    Cell exitPoint() const { return cell_ + Cell{1, 3}; }
    bool isExitClear() const;
    void createRandomItem();
    void carry(const Stretch& stretch);
    void swallow(const Stretch& stretch);
    void carryRobot(const Stretch& stretch, AbstractRobot& robot);
    void addDisappearAni(const Stretch& stretch);

    const Cell cell_;
    std::vector<Stretch> track_;
    DropRule drops_;
    int totalFrame_ = 0;
    bool isCreationWaiting_ = false;
    Ref<Clip> beltMc_;
};

}  // namespace fuselo::legacy
