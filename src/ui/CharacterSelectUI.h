#pragma once

#include <array>
#include <vector>

#include "ui/MenuScreen.h"

namespace fuselo {

class DressingRoom;
class SetAvatar;

/// The last menu before a game: each human player picks a robot and dresses it. Starting draws the
/// computer's robots from those that are left.
class CharacterSelectUI : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

protected:
    void init() override;
    void initView() override;
    void initListener() override;
    void initData() override;
    void delView() override;

private:
    static constexpr double ROBOT_X = 110;
    static constexpr double ROBOT_Y = 200;
    static constexpr int NO_PICK = -1;

    bool isPicked(int robotId) const { return robotId == picks_[0] || robotId == picks_[1]; }
    void hoverIcon(int robotId, bool over);
    void selectRobotIcon(int robotId);
    void showPicks();
    void changePlayerHandle();
    void placePuppet();
    void openSetAvatar();
    void closeSetAvatar();
    void startFunc();

    Ref<Clip> puppet_;
    std::vector<Ref<Clip>> icons_;
    std::array<int, 2> picks_{NO_PICK, NO_PICK};
    Ref<DressingRoom> room_;
    Ref<SetAvatar> setAvatar_;
};

}  // namespace fuselo
