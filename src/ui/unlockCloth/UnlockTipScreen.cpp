/*
 * Opens a dressing screen over the host, borrows the shared puppet for it, and gives the puppet
 * back on closing. The constructor notes the puppet's parent and position, builds the buttons and
 * then the dressing room, whose panels work on the same puppet. Switching players changes both the
 * panel and the visible score.
 */
#include "ui/unlockCloth/UnlockTipScreen.h"

#include "engine/gameEngine/S_AbstractPlayer.h"
#include "foundation/devkit/Attach.h"
#include "platform/display/TextField.h"
#include "ui/unlockCloth/Puppet.h"

namespace fuselo {

namespace {

constexpr Point PANEL_PLACE{330, 113};
constexpr std::array TOTAL_FIELDS{"onePscore", "twoPscore"};

}  // namespace

UnlockTipScreen::UnlockTipScreen(const Ref<Clip>& host,
                                 const std::vector<S_AbstractPlayer*>& players,
                                 UnlockClothData robots, bool firstPlayerSelected,
                                 SoundManger& sound)
    : robots_(std::move(robots)),
      mc_(Attach::getReel("Art_UI_UnLockTip")),
      puppet_(Puppet::shared()),
      puppetHome_(puppet_->parent()),
      puppetPlace_(puppet_->position()),
      buttons_(sound) {
    host->addChild(mc_);
    // The old parent and position were noted in the initializers, which must happen before the
    // puppet is moved here.
    puppet_->setPosition(ROBOT_X, ROBOT_Y);
    mc_->addChild(puppet_);
    Puppet::cheer(*puppet_);
    for (std::size_t index = 0; index < players.size(); ++index) {
        // Throws for a third player, as there are only two score fields.
        const Ref<TextField> total = mc_->field(TOTAL_FIELDS.at(index));
        total->setText(std::to_string(players[index]->totalPoint()));
        total->setMouseEnabled(false);
    }

    const bool twoPlayers = players.size() > 1;
    buttons_.add(mc_->clip("okBt"), ON_CLICK, {this, &UnlockTipScreen::destory});
    buttons_.add(mc_->clip("changeBt"), ON_CLICK_SILENT, {this, &UnlockTipScreen::switchPlayer})
        ->setVisible(twoPlayers);
    sendSocialFeature();

    room_ = create<DressingRoom>(*mc_, PANEL_PLACE, [this, &sound](int robotId) {
        // Reads the parent of mc_, so mc_ must be on the host before the room first dresses a
        // player.
        return create<InGameClothesPanel>(mc_->parent(), robotId, puppet_, sound);
    });
    // Slot 1 opens first only when there are two players and the first was not selected.
    const PlayerSlot player(firstPlayerSelected || !twoPlayers ? 0 : 1);
    room_->dress(player, robotOf(player));
    showTotal();
}

int UnlockTipScreen::robotOf(PlayerSlot player) const {
    return player.index() == 0 ? robots_.robot1Id : robots_.robot2Id;
}

void UnlockTipScreen::switchPlayer() {
    // The robot is looked up for the other player before the room changes its own.
    room_->switchPlayer(robotOf(room_->player().other()));
    showTotal();
}

void UnlockTipScreen::showTotal() {
    mc_->field(TOTAL_FIELDS[room_->player().index()])->setVisible(true);
    mc_->field(TOTAL_FIELDS[room_->player().other().index()])->setVisible(false);
}

void UnlockTipScreen::destory() {
    // Removing mc_ below makes isOpen false, so a second call stops here.
    if (!isOpen()) {
        return;
    }
    room_->destroy();
    buttons_.destroy();
    // Ends every running tween, not just those of this screen.
    tweens().killAll();
    mc_->removeFromParent();
    // The home is held weakly and may be gone by now; the puppet then stays in mc_ and no event is
    // sent.
    if (puppetHome_) {
        puppet_->setPosition(puppetPlace_);
        puppetHome_->addChild(puppet_);
        puppet_->dispatchEvent(UPDATE);
    }
}

}  // namespace fuselo
