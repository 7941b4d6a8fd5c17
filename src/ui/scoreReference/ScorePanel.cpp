/*
 * Copies one player's points into the result screen's art, and the total into GameModel, where
 * UIManager::gameOver picks it up.
 */
#include "ui/scoreReference/ScorePanel.h"

#include "engine/gameEngine/S_AbstractPlayer.h"
#include "foundation/GameModel.h"
#include "platform/display/TextField.h"

namespace fuselo {

namespace {

constexpr int WITH_KILLS_FRAME = 2;

void write(const Clip& holder, std::string_view field, int points) {
    holder.field(field)->setText(std::to_string(points));
}

}  // namespace

// Player and screen are kept as references, so both must outlive the panel. Slot 0 takes the clips
// "p1Scores" and "p1Score".
ScorePanel::ScorePanel(int slot, const S_AbstractPlayer& player, Container& screen)
    : slot_(slot),
      player_(player),
      screen_(screen),
      detail_(screen.clip(slot == 0 ? "p1Scores" : "p2Scores")),
      total_(screen.clip(slot == 0 ? "p1Score" : "p2Score")) {}

void ScorePanel::fill() const {
    // The frame comes first, since it decides which fields there are to write to.
    detail_->gotoAndStop(screen_.clip("points")->currentFrame());
    write(*detail_, "modeScoreTf", player_.modePoint());
    write(*detail_, "timeScoreTf", player_.timePoint());
    write(*detail_, "diffScoreTf", player_.diffiPoint);
    write(*detail_, "levelScoreTf", player_.levelPoint());
    if (detail_->currentFrame() == WITH_KILLS_FRAME) {
        write(*detail_, "killScoreTf", player_.killPoint);
    }
    write(*total_, "scoreTf", player_.totalPoint());
    // The slot is also the index here, and at throws if it is out of range.
    GameModel::totalScore.at(slot_) = player_.totalPoint();
}

}  // namespace fuselo
