#pragma once

#include <vector>

#include "ui/unlockCloth/DressingRoom.h"
#include "ui/utils/MenuButtons.h"

namespace fuselo {

class S_AbstractPlayer;

/// What the result screen tells the dress-up screen about the players' robots.
struct UnlockClothData {
    int robot1Id = 0;
    int robot2Id = 0;
    std::vector<int> unlockedP1Index;
    std::vector<int> unlockedP2Index;
    bool isUsed1 = false;
    bool isUsed2 = false;
};

/// Dressing and shopping between two levels. It covers the result screen's art and borrows the
/// shared puppet from it. Choices go into `GameModel` at once, from which the next level dresses
/// the robots.
class UnlockTipScreen : public Object {
public:
    /// Sent on the puppet when it is back in its place.
    static constexpr std::string_view UPDATE = "update";

    UnlockTipScreen(const Ref<Clip>& host, const std::vector<S_AbstractPlayer*>& players,
                    UnlockClothData robots, bool firstPlayerSelected, SoundManger& sound);

    bool isOpen() const { return mc_->parent() != nullptr; }

    /// Closes the screen, if it is open.
    void destory();

private:
    static constexpr double ROBOT_X = 160;
    static constexpr double ROBOT_Y = 180;

    int robotOf(PlayerSlot player) const;
    void switchPlayer();
    void showTotal();

    UnlockClothData robots_;
    Ref<Clip> mc_;
    Ref<Clip> puppet_;
    Weak<Container> puppetHome_;
    Point puppetPlace_;
    MenuButtons buttons_;
    Ref<DressingRoom> room_;
};

}  // namespace fuselo
