#pragma once

#include "foundation/data/Direction.h"
#include "legacy/maps/platform/AbstractPlatForm.h"

namespace fuselo::legacy {

/// Marks the robots on it for a slide, which their own command carries out and ends.
class SlideTablePlatForm : public AbstractPlatForm {
public:
    SlideTablePlatForm(Game* game, Cell cell, Direction direction, double pixelsPerFrame = 15);
    void init() override;

    const Direction direction;

protected:
    void setMc() override;
    void runEngine() override;

private:
    const double slideSpeed_;
};

}  // namespace fuselo::legacy
