/*
 * Adds the human players' scores and robots to the result screen, pays out the stars and sends the
 * reports. `initView` must come first, because the listener that follows changes of clothes sits
 * on the first figure it creates. An update heard there repaints the star balance and the robots.
 * The screen also owns the dress-up window and closes it when it goes itself.
 */
#include "ui/ScoreUI.h"

#include <algorithm>

#include "engine/gameEngine/S_AbstractPlayer.h"
#include "engine/match/S_GameController.h"
#include "foundation/GameModel.h"
#include "foundation/data/Cookie.h"
#include "platform/display/TextField.h"
#include "shell/utils/AwardSender.h"
#include "shell/utils/GASender.h"
#include "ui/scoreReference/ScorePanel.h"
#include "ui/unlockCloth/Puppet.h"
#include "ui/unlockCloth/UnlockTipScreen.h"

namespace fuselo {

namespace {

/// Half the distance between the two players' columns.
constexpr double ONE_PLAYER_SHIFT = 38;

bool hasTwoPlayers() {
    return GameModel::playerCount > 1;
}

}  // namespace

void ScoreUI::initView() {
    PlayerScoreUI::initView();
    // Has to run before `addFigures`: with one player it shifts the "blue" marker, from which the
    // robot then takes its place.
    showScores();
    addFigures();
}

void ScoreUI::initListener() {
    PlayerScoreUI::initListener();
    addMenuButton("dressUpBtn", ON_PRESS, {this, &ScoreUI::dressUpHandle});
    figures_.front()->addEventListener(UnlockTipScreen::UPDATE, {this, &ScoreUI::updateRobot});
}

// The payment is made here and not on a button press, so each run of this method pays the level's
// points once more.
void ScoreUI::initData() {
    payStars();
    report();
}

void ScoreUI::delListener() {
    // The first figure is shared and can outlast this screen, so a listener left on it could call
    // a screen that is gone.
    figures_.front()->removeEventListenersOf(this);
    PlayerScoreUI::delListener();
}

void ScoreUI::delView() {
    if (dressUp_) {
        dressUp_->destory();
    }
    PlayerScoreUI::delView();
}

void ScoreUI::showScores() {
    P1ScorePanel(*game_->personalPlayers.at(0), *mc_).fill();
    if (hasTwoPlayers()) {
        P2ScorePanel(*game_->personalPlayers.at(1), *mc_).fill();
    } else {
        centreSinglePlayer();
    }
}

// Removes the second column and moves the first one half the gap to the right, along with the star
// balance and the first robot's marker.
void ScoreUI::centreSinglePlayer() {
    for (const auto* name : {"p2Scores", "p2Score"}) {
        mc_->child(name)->removeFromParent();
    }
    for (const auto* name : {"p1Scores", "p1Score", "p1Star", "starTf", "blue"}) {
        const auto part = mc_->child(name);
        part->setX(part->x() + ONE_PLAYER_SHIFT);
    }
}

void ScoreUI::addFigures() {
    figures_.push_back(Puppet::shared());
    if (hasTwoPlayers()) {
        figures_.push_back(Puppet::make());
    }
    const std::array markers{mc_->child("blue"), mc_->child("red")};
    // Player 1 is added last, and so stands in front.
    for (int player = static_cast<int>(figures_.size()) - 1; player >= 0; --player) {
        const Ref<Clip>& figure = figures_[player];
        Puppet::dress(*figure, PlayerSlot(player));
        if (!isWon()) {
            Puppet::sadden(*figure);
        }
        // The figure joins the same parent as its marker, so the position carries over unchanged.
        figure->setPosition(markers[player]->position());
        mc_->addChild(figure);
    }
    // Both markers go, even when one player left the second unused.
    for (const auto& marker : markers) {
        marker->removeFromParent();
    }
}

void ScoreUI::payStars() {
    for (const S_AbstractPlayer* player : game_->personalPlayers) {
        Cookie::instance().addStars(player->levelPoint());
    }
    // Flushed once, after the points of all players have been added.
    Cookie::instance().flush();
    updateStar();
}

void ScoreUI::updateStar() {
    mc_->field("starTf")->setText(std::to_string(Cookie::instance().starNum()));
}

void ScoreUI::report() const {
    GASender::sendModePlay(GameModel::gameMode);
    GASender::sendFinishOneLevel(hasTwoPlayers());
    if (result_ == GameResult::LEVEL_WIN) {
        AwardSender::sendAwardOnComplete();
    }
    // The score sent is the better of the players' totals, not their sum: 1200 and 900 send 1200.
    // Stars, by contrast, are paid from the points of this level alone.
    int best = 0;
    for (const S_AbstractPlayer* player : game_->personalPlayers) {
        best = std::max(best, player->totalPoint());
    }
    AwardSender::sendScore(best);
}

void ScoreUI::dressUpHandle() {
    // A window that is still open is kept; one that was closed is replaced by a new one.
    if (dressUp_ && dressUp_->isOpen()) {
        return;
    }
    UnlockClothData robots;
    robots.robot1Id = GameModel::P1Robot;
    robots.robot2Id = GameModel::P2Robot;
    dressUp_ = create<UnlockTipScreen>(mc_, game_->personalPlayers, robots, true, sound_);
}

void ScoreUI::updateRobot() {
    updateStar();
    // Every figure is dressed again, as the handler is not told whose robot changed.
    for (int player = 0; player < std::ssize(figures_); ++player) {
        Puppet::dress(*figures_[player], PlayerSlot(player));
    }
}

}  // namespace fuselo
