#pragma once

#include "foundation/data/Direction.h"
#include "legacy/maps/platform/AbstractPlatForm.h"

namespace fuselo::legacy {

class PixelClip;

/// An arrow on the floor. A kicked bomb that crosses it reads it and flies on that way.
class JumpTable : public AbstractPlatForm {
public:
    JumpTable(Game* game, Cell cell, Direction direction);
    void dispose() override;

    /// Changing it leaves the arrow as it was drawn.
    Direction direction;

protected:
    void setMc() override;

private:
    PixelClip* pixelClip_ = nullptr;
};

}  // namespace fuselo::legacy
