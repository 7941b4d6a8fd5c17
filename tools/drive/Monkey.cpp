#include <array>

#include "drive/Driver.h"
#include "drive/Finder.h"
#include "engine/match/S_GameController.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"

namespace fuselo::drive {

namespace {

constexpr std::array<int, 12> PLAY_KEYS{Key::UP,    Key::DOWN, Key::LEFT,  Key::RIGHT,
                                        Key::SPACE, 'W',       'A',        'S',
                                        Key::SPACE, 'D',       Key::ENTER, Key::UP};
constexpr int MAX_IDLE_FRAMES = 12;
constexpr int LAST_KEY_CODE = 222;

}  // namespace

void Driver::monkey(double seconds) {
    const double end = host_.nowMilliseconds() + seconds * 1000;
    while (host_.nowMilliseconds() < end) {
        monkeyAct();
        host_.runFrames(whim_.index(MAX_IDLE_FRAMES));
    }
    for (int code = 1; code <= LAST_KEY_CODE; ++code) {
        theInput().keyUp(code);
    }
    theInput().setWindowFocus(true);
}

void Driver::monkeyAct() {
    // In a running level it mostly plays, or no level would ever last to its end.
    const bool playing = game() && game()->isGameStarted() && !game()->gameEngine->gamePause();
    const double mischief = playing ? 0.003 : 0.03;
    const double draw = whim_.real();
    if (draw < mischief) {
        theInput().setWindowFocus(false);
        host_.runFrames(whim_.index(MAX_IDLE_FRAMES));
        theInput().setWindowFocus(true);
    } else if (draw < 2 * mischief) {
        const int width = 200 + whim_.index(1800);
        theStage().resize(width, 150 + whim_.index(1100));
    } else if (draw < 3 * mischief) {
        tapKey(whim_.real() < 0.5 ? 'P' : 1 + whim_.index(LAST_KEY_CODE));
    } else if (draw < (playing ? 4 * mischief : 0.7)) {
        monkeyClick();
    } else {
        monkeyKey();
    }
}

void Driver::monkeyClick() {
    const auto buttons =
        findShowing([](const DisplayObject& object) { return object.buttonMode(); });
    if (!buttons.empty() && whim_.real() < 0.8) {
        click(aimAt(*buttons[whim_.index(buttons.size())]));
    } else {
        const double x = whim_.real() * theStage().stageWidth();
        click({x, whim_.real() * theStage().stageHeight()});
    }
}

void Driver::monkeyKey() {
    const int code = PLAY_KEYS.at(whim_.index(PLAY_KEYS.size()));
    if (whim_.real() < 0.4) {
        keyDown(code);
    } else {
        theInput().keyUp(code);
    }
}

}  // namespace fuselo::drive
