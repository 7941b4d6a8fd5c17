/*
 * Submits numbered achievements and scores, and traces what it sent. The award for a finished
 * level depends on the game mode and, in one mode, on the time taken.
 */
#include "shell/utils/AwardSender.h"

#include "foundation/GameModel.h"
#include "foundation/Trace.h"
#include "foundation/data/GameMode.h"
#include "shell/vexaSystemTool/Award_HighScore.h"

namespace fuselo {
namespace {

struct BestScore {
    int points = 0;
};

}  // namespace

void AwardSender::sendAward(int number) {
    const std::string name = "award" + std::to_string(number);
    Award_HighScore::instance().submitAchievement(name);
    Trace(name + " sended");
}

void AwardSender::sendAwardOnComplete() {
    if (GameModel::gameMode == GameMode::GREEN_ZONE) {
        sendAward2();
    } else if (GameModel::gameMode == GameMode::PAC_MAN_MODE && GameModel::time < sendAward3Count) {
        sendAward3();
    }
}

// Scores of 50, 40, 50 and 60 submit 50 and 60, as a tie does not count. The best starts at 0, so
// a score of zero or less is not submitted.
void AwardSender::sendScore(int score) {
    int& best = perRun<BestScore>().points;
    if (score > best) {
        best = score;
        Award_HighScore::instance().submitScore(score);
        Trace("score " + std::to_string(score) + " submited");
    }
}

}  // namespace fuselo
