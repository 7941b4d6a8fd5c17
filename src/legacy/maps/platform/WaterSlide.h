#pragma once

#include <string_view>
#include <vector>

#include "foundation/data/Direction.h"
#include "legacy/maps/platform/AbstractPlatForm.h"

namespace fuselo::legacy {

class AbstractRobot;
class PixelClip;

/// A solid tile that, whenever something hits it, reverses the water slides that listen to it.
class SlideSwitch : public AbstractPlatForm {
public:
    static constexpr std::string_view DIRECTION_CHANGE = "directionChange";

    using AbstractPlatForm::AbstractPlatForm;
    void changeDirection();

protected:
    void setMc() override;
};

/// A channel that robots cannot enter against its flow. Its frame, 60 to 71, says which straight
/// or curved piece it is.
class WaterSlide : public AbstractPlatForm {
public:
    enum class Axis { X, Y };

    /// How the slide sweeps a robot one cell downstream.
    struct Jump {
        Cell target;
        Point velocity;
        Axis axis;
    };

    WaterSlide(Game* game, Cell cell, std::vector<SlideSwitch*> switches, Direction direction,
               int frame);
    void init() override;
    void dispose() override;

    /// Setting it also lets the road search leave the cell only that way.
    Direction direction() const { return direction_; }
    void setDirection(Direction direction);

    Jump robotJump(const AbstractRobot* robot) const;

    /// Pixels a frame, and cells for each entry.
    int speed = 5;
    int moveCount = 1;

protected:
    void setMc() override;

private:
    void reverse();

    const std::vector<SlideSwitch*> switcherArr_;
    Direction direction_;
    int mcNum_;
    PixelClip* pixelClip_ = nullptr;
};

}  // namespace fuselo::legacy
