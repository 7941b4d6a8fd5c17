#pragma once

#include <array>

#include "legacy/maps/platform/AbstractPlatForm.h"

namespace fuselo::legacy {

/// A vent in the floor that erupts on its own cell. The cell's path cost rises by the second, so
/// that computer robots shun it more as the eruption nears.
class LavaOrgan : public AbstractPlatForm {
public:
    using AbstractPlatForm::AbstractPlatForm;
    void init() override;

    void setEruptDelay(double seconds);

    bool isDanger = false;

protected:
    void setMc() override;
    void runEngine() override;

private:
    int delayFrames_ = 400;
    int count_ = 0;
};

/// A mouth in the floor that opens every few seconds. It leaves boxes alone, and blasts pass over
/// it. Its path cost rises like a lava organ's.
class Crocodile : public AbstractPlatForm {
public:
    using AbstractPlatForm::AbstractPlatForm;
    void init() override;
    void dispose() override;

    /// The frames until the mouth starts to open; 0 unless it is closed.
    int leavingsTime() const;

    bool isDanger = false;

protected:
    void setMc() override;
    void runEngine() override;

private:
    enum class State { Closed, Opening, Open, Closing };

    void wait();
    void bite();
    void enter(State state);

    State state_ = State::Closed;
    int count_ = 0;
    Ref<Clip> mouth_;
};

/// A plant of 3 by 3 cells whose four flowers bite the cells just outside the middles of its
/// sides. It neither blocks nor occupies its own square.
class Piranha : public AbstractObject, public TwoStep {
public:
    Piranha(Game* game, Cell topLeft) : AbstractObject(game), corner_(topLeft) {}
    void init() override;
    void dispose() override;

    bool isDanger = false;

private:
    void runEngine();
    void showFlowers(int frame);

    const Cell corner_;
    int count_ = 0;
    std::array<Ref<Clip>, 4> flowers_;
};

}  // namespace fuselo::legacy
