/*
 * Sends the game random input for a span of host time. Each round draws one act from a weighted
 * table, with different weights for a running level and for the screens, and then idles for a
 * random moment. The acts draw their choices from one seeded generator, so the order of the draws
 * is part of what a seed stands for. Keys may stay held from one act to the next and are released
 * at the end.
 */
#include "drive/Monkey.h"

#include "drive/Driver.h"
#include "drive/Finder.h"
#include "engine/match/S_GameController.h"
#include "foundation/GameModel.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"

namespace fuselo::drive {

namespace {

constexpr double MAX_IDLE_SECONDS = 0.3;
constexpr double MAX_MOOD_SECONDS = 900;
constexpr int LAST_KEY_CODE = 222;

// A paused or finished level counts as a screen, so that buttons are clicked there again.
bool isLevelRunning() {
    const S_GameController* game = Driver::game();
    return game && game->isGameStarted() && !game->isGameOver && !game->gameEngine->gamePause();
}

}  // namespace

Monkey::Monkey(Driver& driver, std::uint64_t seed) : driver_(driver) {
    whim_.seed(seed);
}

void Monkey::play(double seconds) {
    const HeadlessHost& host = driver_.host();
    const double end = host.nowMilliseconds() + seconds * 1000;
    while (host.nowMilliseconds() < end) {
        if (host.nowMilliseconds() >= moodEndMilliseconds_) {
            // Six moods in ten are patient, and each lasts up to 900 seconds of host time.
            isPatient_ = whim_.real() < 0.6;
            moodEndMilliseconds_ = host.nowMilliseconds() + whim_.real() * MAX_MOOD_SECONDS * 1000;
        }
        act();
        idle(MAX_IDLE_SECONDS);
    }
    // Steering may have left keys down, so all codes that could be pressed are released.
    for (int code = 1; code <= LAST_KEY_CODE; ++code) {
        theInput().keyUp(code);
    }
}

void Monkey::act() {
    struct Habit {
        void (Monkey::*act)();

        /// How often in a thousand acts. In a level it mostly plays, or none would ever end.
        int onScreens;
        int inLevel;
    };
    // Each column adds up to 1000, so a draw from 0 to 999 always finds an act. On the screens a
    // draw of 530 leaves 30 after the first habit and -30 after the second, which clicks anywhere.
    static constexpr Habit HABITS[] = {
        {&Monkey::clickButton, 500, 1}, {&Monkey::clickAnywhere, 60, 2},
        {&Monkey::clickInHaste, 60, 1}, {&Monkey::drag, 30, 1},
        {&Monkey::fidget, 60, 3},       {&Monkey::steer, 100, 980},
        {&Monkey::type, 90, 3},         {&Monkey::tapAnyKey, 30, 3},
        {&Monkey::pause, 20, 2},        {&Monkey::lookAway, 30, 2},
        {&Monkey::resize, 20, 2}};

    const bool inLevel = isLevelRunning();
    int draw = whim_.index(1000);
    for (const Habit& habit : HABITS) {
        draw -= inLevel ? habit.inLevel : habit.onScreens;
        if (draw < 0) {
            (this->*habit.act)();
            return;
        }
    }
}

/// Not by whole frames: input also arrives between a frame and the timers that it has set.
void Monkey::idle(double mostSeconds) {
    driver_.wait(whim_.real() * mostSeconds);
}

Point Monkey::somewhere() {
    const double x = whim_.real() * theStage().stageWidth();
    return {x, whim_.real() * theStage().stageHeight()};
}

// A patient monkey leaves the main menu button alone, so that levels can go on. Without any button
// it takes a random point.
Point Monkey::someButton() {
    const auto buttons = findShowing([this](const DisplayObject& object) {
        return object.buttonMode() && !(isPatient_ && object.name() == "mainMenuBtn");
    });
    return buttons.empty() ? somewhere() : aimAt(*buttons[whim_.index(buttons.size())]);
}

void Monkey::clickButton() {
    driver_.click(someButton());
}

void Monkey::clickAnywhere() {
    driver_.click(somewhere());
}

/// After a stall the host hands over several clicks with no frame between them.
void Monkey::clickInHaste() {
    // Two to four clicks. Those without a move land where the pointer already is.
    for (int count = 2 + whim_.index(3); count > 0; --count) {
        if (whim_.real() < 0.6) {
            theInput().pointerMove(someButton());
        }
        theInput().pointerDown();
        theInput().pointerUp();
    }
}

void Monkey::drag() {
    theInput().pointerMove(someButton());
    theInput().pointerDown();
    idle(MAX_IDLE_SECONDS);
    // Presses or releases a key in the middle of the drag. The button to drop on is drawn afresh
    // and may be the same one.
    steer();
    theInput().pointerMove(someButton());
    idle(MAX_IDLE_SECONDS);
    theInput().pointerUp();
}

void Monkey::fidget() {
    theInput().pointerMove(someButton());
    // Half of the draws, 3 to 5, only move the pointer. The wheel turns by -3 to 3.
    const int draw = whim_.index(6);
    if (draw == 0) {
        theInput().secondaryDown();
    } else if (draw == 1) {
        theInput().wheel(whim_.index(7) - 3);
    } else if (draw == 2) {
        theInput().pointerLeave();
    }
}

void Monkey::steer() {
    const auto keys = GameModel::keyCodes();
    const int code = whim_.real() < 0.02 ? Key::SPACE : *keys.at(whim_.index(keys.size()));
    // Releases are drawn more often than presses, and a pressed key stays down across acts until
    // its release is drawn.
    if (whim_.real() < 0.4) {
        Driver::keyDown(code);
    } else {
        theInput().keyUp(code);
    }
}

void Monkey::type() {
    driver_.tapKey('A' + whim_.index(26));
}

void Monkey::tapAnyKey() {
    driver_.tapKey(1 + whim_.index(LAST_KEY_CODE));
}

void Monkey::pause() {
    driver_.tapKey('P');
}

void Monkey::lookAway() {
    theInput().setWindowFocus(false);
    // One time in five the focus may stay away for up to 5 seconds.
    idle(whim_.real() < 0.2 ? 5 : MAX_IDLE_SECONDS);
    theInput().setWindowFocus(true);
}

void Monkey::resize() {
    // Widths run from 200 to 1999 and heights from 150 to 1249. The width is drawn in its own
    // statement, because the order in which arguments are evaluated is not fixed and a seed must
    // give the same size.
    const int width = 200 + whim_.index(1800);
    theStage().resize(width, 150 + whim_.index(1100));
}

}  // namespace fuselo::drive
