/*
 * Plays a clip over the match for a fixed time, then frees the view's slot for it and calls back.
 * A null clip_ means that nothing is showing, and every later method checks for it.
 */
#include "ui/GameEndCartoon.h"

#include "engine/match/S_GameController.h"
#include "foundation/GameModel.h"
#include "foundation/data/Cookie.h"
#include "foundation/devkit/Attach.h"

namespace fuselo {

namespace {

constexpr double SHOW_SECONDS = 3;

}  // namespace

GameEndCartoon::GameEndCartoon(S_GameController* game, std::string_view symbol,
                               const Handler& onEnd)
    : game_(game), onEnd_(onEnd) {
    Cookie::instance().playedNewScene(GameModel::stages);
    // Leaves clip_ null and starts no timer, so this object stays idle for good.
    if (game->view->endCartoon()) {
        return;
    }
    clip_ = Attach::getReel(symbol);
    MatchScreens::current().uiContainer()->addChild(clip_);
    Tween(clip_, SHOW_SECONDS).to(Accessor::frame(), clip_->totalFrames()).start();
    // This timer of 3 * 1000 = 3000 ms ends the show; the tween only moves the frames.
    setTimeout(SHOW_SECONDS * 1000, {this, &GameEndCartoon::complete});
}

void GameEndCartoon::pause() {
    if (clip_) {
        clip_->stop();
    }
}

void GameEndCartoon::resume() {
    if (clip_) {
        clip_->play();
    }
}

void GameEndCartoon::dispose() {
    if (const auto clip = std::exchange(clip_, nullptr)) {
        tweens().killTweensOf(clip.get());
        clip->stop();
        clip->removeFromParent();
    }
}

void GameEndCartoon::complete() {
    // After an early dispose() the clip is gone, so a timer that still fires calls nothing back.
    if (!clip_ || !game_) {
        return;
    }
    dispose();
    game_->view->setEndCartoon(nullptr);
    onEnd_();
}

}  // namespace fuselo
