/*
 * Shows the end screen that suits the result, and adds the score lines and the score submission.
 * The next button and the space key share one handler, which resets the game model and sends the
 * player to mode select.
 */
#include "ui/GameOverUI.h"

#include <algorithm>

#include "foundation/GameModel.h"
#include "platform/display/TextField.h"
#include "shell/utils/AwardSender.h"
#include "ui/GameSeeding.h"
#include "widgets/UIEvent.h"

namespace fuselo {

namespace {

constexpr double ONE_PLAYER_SHIFT = 50;

}  // namespace

void PlayerGameOver::init() {
    setMC(result_ == GameResult::GAME_WIN ? "Art_UI_GameComplete" : "Art_UI_GameOver");
    sound_.createOverUiMusic();
}

void PlayerGameOver::initView() {
    simpleButtons.push_back(create<GameSeeding>(mc_));
}

void PlayerGameOver::initListener() {
    addMenuButton("nextBtn", ON_PRESS, {this, &PlayerGameOver::nextHandler});
    addMenuButton("moregamesBtn", ON_PRESS);
    actOnSpace({this, &PlayerGameOver::nextHandler});
}

void PlayerGameOver::nextHandler() {
    // Reset before the event goes out, so that its listeners find the model already fresh.
    GameModel::init();
    destroy();
    root_->dispatchEvent(UIEvent::GAME_MODE);
    sound_.menuPress();
}

void GameOverUI::initData() {
    // Both texts are set before the one-player case removes p2Score, while its field can still be
    // found.
    mc_->field("p1Score.scoreTf")->setText(std::to_string(firstTotal_));
    mc_->field("p2Score.scoreTf")->setText(std::to_string(secondTotal_));
    if (GameModel::playerCount == 1) {
        mc_->child("p2Score")->removeFromParent();
        const auto holder = mc_->child("p1Score");
        holder->setX(holder->x() + ONE_PLAYER_SHIFT);
        AwardSender::sendScore(firstTotal_);
    } else {
        // Totals of 300 and 450 submit 450; with one player the second total is ignored.
        AwardSender::sendScore(std::max(firstTotal_, secondTotal_));
    }
}

}  // namespace fuselo
