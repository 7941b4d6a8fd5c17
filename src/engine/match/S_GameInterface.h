#pragma once

#include <string>
#include <vector>

#include "platform/display/TextField.h"
#include "widgets/AbstractUI.h"

namespace fuselo {

class S_GameController;

/// The panel beside the arena: level, seconds left, pause button, and one slot of figures for each
/// player, numbered by its `uiID`. The view builds a new one for every level. It hears the level
/// clock's "timeCountDown" and "overTimeCountDown" on itself.
class S_GameInterface : public AbstractUI {
public:
    /// The looks of a slot's clip.
    static constexpr int PLAYER_ONE_FRAME = 2;
    static constexpr int PLAYER_TWO_FRAME = 3;
    static constexpr int OUT_FRAME = 4;

    S_GameInterface(Container* root, S_GameController* game);

    void setCurrentLevel(int level);
    void setTime(std::string_view text);

    const std::vector<Ref<Clip>>& uiArr() const { return uiArr_; }

    void setLife(int slot, int lives);
    void setBomb(int slot, int bombs);
    void setPower(int slot, int power);
    void setSpeed(int slot, int speed);

    /// A score of -1 stands for none.
    void setScore(int slot, int score);

    /// The handler that flashes the slot's score, the same at every call. It belongs in the
    /// scheduler's tween list.
    const Handler& changeCol(int slot) const;
    void defaultCol(int slot);

    /// Ends the flashing and leaves the score white.
    void removeCol(int slot);

    void disablePauseButton() { allowPause_ = false; }
    void pauseGame();

private:
    void init() override;
    void initView() override;
    void initListener() override;
    void initData() override;
    void delListener() override;

    void addSlot(int robotId);
    Ref<TextField> figure(int slot, std::string_view name) const;
    void markHumanSlots();
    void pauseHandler();
    void startCountDown();
    void flashTime();

    S_GameController* game_;
    Ref<TextField> currentLevel_;
    Ref<TextField> time_;
    Button* pauseBtn_ = nullptr;
    std::vector<Ref<Clip>> uiArr_;
    std::vector<Ref<Clip>> figures_;
    std::vector<Handler> scoreFlashes_;
    std::string scoreSuffix_;
    bool allowPause_ = true;
};

}  // namespace fuselo
