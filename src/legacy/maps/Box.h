#pragma once

#include "foundation/data/Direction.h"
#include "legacy/gameengine/HitMove.h"

namespace fuselo::legacy {

/// A block or, with `isExist` set, a breakable crate. Its look is a frame of the catalogue clip.
class Box : public AbstractObject, public TwoStep {
public:
    static constexpr int TREASURE_FRAME = 166;

    Box(Game* game, int frame, Cell cell, bool breakable);
    void init() override;

    int frame() const { return frame_; }
    HitMove& hitMove() { return hitMove_; }

    /// Flashes on the side on which a blow that travels in that direction lands.
    void hitBox(Direction direction);

    /// Starts the break, which ends in a drop. The caller clears the cell with `Map::deleBox`.
    void deleteBox();

    /// After a move: registers on the cell, and shows in the row, that the box now stands in.
    void updateBoxPos();
    void resetDisplay();

    /// An unseen box still blocks its cell.
    void setVisible(bool visible);

    void dispose() override;

private:
    void countFlash();
    void removeFlash();
    void watchBreak();

    const int frame_;
    Cell registered_;
    HitMove hitMove_;
    Ref<Clip> flash_;
    int flashFrames_ = 0;
};

}  // namespace fuselo::legacy
