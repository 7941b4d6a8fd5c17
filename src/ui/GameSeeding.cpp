/*
 * Turns five clips of the host's art into links and cross-fades two pairs of them in the same two
 * places. The constructor wires the buttons and hides the second pair; a frame listener then
 * counts up to the swap period and exchanges the pairs. The two arrays trade roles at each swap,
 * so `shown_` names the pair that is visible or fading in.
 */
#include "ui/GameSeeding.h"

#include "foundation/RootConstants.h"
#include "platform/tween/Tween.h"
#include "shell/utils/LinkManager.h"
#include "widgets/SoundManger.h"

namespace fuselo {

namespace {

constexpr int SWAP_PERIOD_FRAMES = 3 * RootConstants::GAME_FRAMERATE;
constexpr double SWAP_SECONDS = 0.5;
constexpr double RISE = 30;

Tween rise(const Ref<Clip>& link, double alpha) {
    return Tween(link, SWAP_SECONDS).by(Accessor::y(), -RISE).to(Accessor::alpha(), alpha);
}

}  // namespace

// `addLink` runs in the initialiser list and uses `host_` and `buttons_`, so the class must go on
// declaring those two before the pairs.
GameSeeding::GameSeeding(const Ref<Clip>& host)
    : host_(host),
      buttons_(SoundManger::getInstance()),
      shown_{addLink(2), addLink(4)},
      waiting_{addLink(3), addLink(5)} {
    for (const auto& link : waiting_) {
        link->setVisible(false);
    }
    buttons_.add(host_->clip("facebookBtn"), ON_CLICK_SILENT,
                 {this, [] { LinkManager::instance().linkFacebook(); }});
    host_->addEventListener(Event::ENTER_FRAME, {this, &GameSeeding::countFrame});
}

Ref<Clip> GameSeeding::addLink(int edition) {
    Ref<Clip> link = host_->clip("v" + std::to_string(edition));
    buttons_.add(link, ON_CLICK_SILENT,
                 {this, [edition] { LinkManager::instance().link(edition); }});
    return link;
}

void GameSeeding::countFrame() {
    if (++framesSinceSwap_ == SWAP_PERIOD_FRAMES) {
        framesSinceSwap_ = 0;
        swapPairs();
    }
}

void GameSeeding::swapPairs() {
    for (std::size_t place = 0; place < shown_.size(); ++place) {
        const Ref<Clip>& incoming = waiting_[place];
        const Ref<Clip>& outgoing = shown_[place];
        // Starts one rise below the place and ends in it: with the outgoing link at y 100, this
        // one goes from 130 to 100 while the other goes on to 70.
        incoming->setPosition(outgoing->x(), outgoing->y() + RISE);
        incoming->childAs<Clip>(0)->gotoAndPlay(1);
        incoming->setAlpha(0);
        incoming->setVisible(true);
        rise(incoming, 1).start();
        // The handler holds its own reference to the clip, because the arrays have been swapped by
        // the time the fade ends.
        rise(outgoing, 0).onComplete({this, [outgoing] { outgoing->setVisible(false); }}).start();
    }
    std::swap(shown_, waiting_);
}

void GameSeeding::destroy() {
    for (const Pair& pair : {shown_, waiting_}) {
        for (const auto& link : pair) {
            tweens().killTweensOf(link.get());
        }
    }
    host_->removeEventListenersOf(this);
    buttons_.destroy();
}

}  // namespace fuselo
