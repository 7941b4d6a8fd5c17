#pragma once

#include <functional>

#include "ui/unlockCloth/ClothesPanel.h"

namespace fuselo {

/// What character select and the dress-up screen share: one dress panel at a time, whose choices go
/// into `GameModel` for the player being dressed, and the star balance beside it.
class DressingRoom : public Object, public IDestroyable {
public:
    using PanelMaker = std::function<Ref<ClothesPanel>(int robotId)>;

    /// The screen's art holds the balance "starTf" and the player marker "pn".
    DressingRoom(const Container& art, Point panelPlace, PanelMaker makePanel);

    PlayerSlot player() const { return player_; }

    /// Replaces the panel by one for that robot, and puts on what that player wears.
    void dress(PlayerSlot player, int robotId);

    /// The same for the other player, with the two panels sliding past each other.
    void switchPlayer(int robotId);

    /// The balance as it is shown, which runs after the real one when something is bought.
    int starNum() const { return starNum_; }
    void setStarNum(double stars);

    void destroy() override;

private:
    void closePanel();
    void dropOutgoing();
    void countDownStars();

    Ref<TextField> starTf_;
    Ref<Clip> playerMarker_;
    Point panelPlace_;
    PanelMaker makePanel_;
    PlayerSlot player_{0};
    int starNum_ = 0;
    Ref<ClothesPanel> panel_;
    Ref<Clip> outgoing_;
};

}  // namespace fuselo
