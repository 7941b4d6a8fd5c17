/*
 * Keeps one dress panel open, records its choices for the player being dressed, and animates the
 * star balance. Dressing closes the old panel, builds another, connects its events, and only then
 * clicks the worn items. A switch holds on to the old panel's clip while that panel is destroyed,
 * so the clip can slide out beside its successor. A switch needs an earlier call of dress, since
 * it reads the current panel.
 */
#include "ui/unlockCloth/DressingRoom.h"

#include "foundation/data/Cookie.h"
#include "platform/display/TextField.h"
#include "ui/unlockCloth/ChangeClothEvent.h"

namespace fuselo {

namespace {

constexpr double SWITCH_SECONDS = 0.5;
constexpr double SWITCH_DROP = 40;
constexpr double COUNT_DOWN_SECONDS = 0.8;

}  // namespace

DressingRoom::DressingRoom(const Container& art, Point panelPlace, PanelMaker makePanel)
    : starTf_(art.field("starTf")),
      playerMarker_(art.clip("pn")),
      panelPlace_(panelPlace),
      makePanel_(std::move(makePanel)) {
    setStarNum(Cookie::instance().starNum());
}

void DressingRoom::dress(PlayerSlot player, int robotId) {
    closePanel();
    player_ = player;
    playerMarker_->gotoAndStop(player.index() + 1);
    panel_ = makePanel_(robotId);
    panel_->mc()->setPosition(panelPlace_);
    panel_->addEventListener(ChangeClothEvent::UNLOCK, {this, &DressingRoom::countDownStars});
    for (const ItemKind& kind : ITEM_KINDS) {
        // The player is captured by value and the kind by reference, which holds because
        // ITEM_KINDS lives as long as the program.
        const auto remember = [player, &kind](Event& event) {
            player.worn(kind) = dynamic_cast<ChangeClothEvent&>(event).avatarId;
        };
        panel_->addEventListener(kind.changeEvent, {this, remember});
    }
    // The clicks come after the listeners, so a change event that they cause is already recorded.
    panel_->clickCloth(player.worn(CLOTH));
    panel_->clickExp(player.worn(EXPRESSION));
    panel_->clickHat(player.worn(HAT));
}

void DressingRoom::switchPlayer(int robotId) {
    // A second switch within half a second finds the earlier clip still sliding, and it has to go
    // before outgoing_ is overwritten.
    dropOutgoing();
    outgoing_ = panel_->mc();
    dress(player_.other(), robotId);

    const Ref<Clip>& incoming = panel_->mc();
    incoming->parent()->addChild(outgoing_);
    // Closing the panel killed the tweens of this clip, perhaps halfway, so place and alpha are
    // set anew.
    outgoing_->setPosition(panelPlace_);
    outgoing_->setAlpha(1);
    outgoing_->setMouseEnabled(false);
    outgoing_->setMouseChildren(false);
    // With a panel place of y 113, the new panel moves from 73 to 113 while the old one moves from
    // 113 to 153.
    Tween(incoming, SWITCH_SECONDS)
        .from(Accessor::y(), panelPlace_.y - SWITCH_DROP)
        .from(Accessor::alpha(), 0)
        .start();
    Tween(outgoing_, SWITCH_SECONDS)
        .by(Accessor::y(), SWITCH_DROP)
        .to(Accessor::alpha(), 0)
        .onComplete({this, &DressingRoom::dropOutgoing})
        .start();
}

void DressingRoom::setStarNum(double stars) {
    // The tween passes fractions, which are cut off: 5800.7 shows as 5800.
    starNum_ = static_cast<int>(stars);
    starTf_->setText(std::to_string(starNum_));
}

void DressingRoom::countDownStars() {
    const auto shown =
        Accessor::of<DressingRoom>("starNum", &DressingRoom::starNum, &DressingRoom::setStarNum);
    // Runs from the number now shown to the saved balance, which is read once, here.
    Tween(this, COUNT_DOWN_SECONDS).to(shown, Cookie::instance().starNum()).start();
}

void DressingRoom::closePanel() {
    // The field is emptied first, so a repeated call does nothing.
    if (const auto panel = std::exchange(panel_, nullptr)) {
        tweens().killTweensOf(panel->mc().get());
        panel->removeEventListenersOf(this);
        panel->destroy();
    }
}

void DressingRoom::dropOutgoing() {
    if (const auto art = std::exchange(outgoing_, nullptr)) {
        tweens().killTweensOf(art.get());
        art->removeFromParent();
    }
}

void DressingRoom::destroy() {
    // Stops the countdown, whose tween has this object as its target and would go on calling
    // setStarNum.
    tweens().killTweensOf(this);
    dropOutgoing();
    closePanel();
}

}  // namespace fuselo
