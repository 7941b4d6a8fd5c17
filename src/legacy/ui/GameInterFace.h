#pragma once

#include <string>
#include <vector>

#include "widgets/AbstractUI.h"

namespace fuselo {
class SoundManger;
}

namespace fuselo::legacy {

class Game;

/// The panel beside the arena: the level, the clock, the pause button and a slot for each robot.
/// It knows nothing itself; every number is pushed into it. Each level has a new one.
class GameInterFace : public AbstractUI {
public:
    /// The looks of a slot's panel.
    enum SlotFrame { COMPUTER_FRAME = 1, FIRST_PLAYER_FRAME, SECOND_PLAYER_FRAME, OUT_FRAME };

    /// For `setScore`: no score at all.
    static constexpr int NO_SCORE = -1;

    GameInterFace(Container* root, Game* game, SoundManger* soundManager);

    void setTime(std::string_view text);
    void setCurrentLevel(int level);

    void setLife(int slot, int lives);
    void setBomb(int slot, int count);
    void setPower(int slot, int power);
    void setSpeed(int slot, int level);
    void setScore(int slot, int score);

    /// Writes the score field without `scoreStr`.
    void setCoinNum(int slot, std::string_view text);

    /// What makes a slot's score blink, for the frame loop's tween list: the same every time.
    const Handler& changeCol(int slot) const { return slots_.at(slot).blink; }
    void defaultCol(int slot);

    /// The panels of the slots, in their order.
    std::vector<Ref<Clip>> uiArr() const;

    /// A click on the pause button pauses, or does so no longer. Outside the speed mode a press
    /// pauses whatever these say.
    void pauseSet();
    void disablePauseButton();

    /// Makes the whole panel deaf to the mouse.
    void disableMouse();

    /// Written after every score.
    std::string scoreStr;

protected:
    void init() override;
    void initView() override;
    void initListener() override;
    void initData() override;
    void delListener() override;

private:
    struct Slot {
        Ref<Clip> panel;
        Ref<Clip> face;
        Ref<TextField> life;
        Ref<TextField> bomb;
        Ref<TextField> power;
        Ref<TextField> speed;
        Ref<TextField> score;
        Handler blink;
    };

    void addSlot(int robotId);
    void showMode();
    void freezeFrame();
    void askForPause();
    void startClockWarning();
    void blinkClock();

    Game* const game_;
    SoundManger* const soundManager_;
    Ref<TextField> currentLevel_;
    Ref<TextField> time_;
    Ref<Clip> pauseBtn_;
    std::vector<Slot> slots_;
};

}  // namespace fuselo::legacy
