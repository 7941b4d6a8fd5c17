#pragma once

#include <cstdint>

#include "platform/core/Random.h"
#include "platform/geometry/Geometry.h"

namespace fuselo::drive {

class Driver;

/// Does at random all that a person can do to the game's window. Most clicks aim at a button and
/// most keys are the players' own, so that it gets about. It has its own chance, and takes none
/// from the game.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed);

    /// Ends with no key held and the window in focus.
    void play(double seconds);

private:
    void act();
    void idle(double mostSeconds);
    Point somewhere();
    Point someButton();

    void clickButton();
    void clickAnywhere();
    void clickInHaste();
    void drag();
    void fidget();
    void steer();
    void type();
    void tapAnyKey();
    void pause();
    void lookAway();
    void resize();

    Driver& driver_;
    Random whim_;

    /// While it is patient it leaves no game through the pause screen.
    bool isPatient_ = false;
    double moodEndMilliseconds_ = 0;
};

}  // namespace fuselo::drive
