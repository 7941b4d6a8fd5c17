/*
 * Fills in the part of a result screen that depends on the result, the mode and the difficulty,
 * mostly by moving clips to the right frame. `initView` sets the title's frame, then the level
 * text, then the mode's captions. The buttons and Space share one handler, which passes the result
 * on to `UIManager`.
 */
#include "ui/PlayerScoreUI.h"

#include "engine/match/S_GameController.h"
#include "foundation/GameModel.h"
#include "foundation/data/Difficulty.h"
#include "foundation/data/GameMode.h"
#include "platform/core/Strings.h"
#include "shell/localization/NewTransText.h"
#include "ui/UIManager.h"
#include "ui/utils/Frames.h"

namespace fuselo {

namespace {

// One row of frame numbers for the `points` clip and two of its children, found by the mode and
// not by the row's place.
struct ModeFrames {
    std::string_view mode;

    /// Frame 2 has a row for the kills.
    int points;
    int picture;
    int caption;
};

constexpr ModeFrames MODE_FRAMES[] = {
    {GameMode::ARCADE_MODE, 1, 1, 1},    {GameMode::KILL_MODE, 1, 1, 1},
    {GameMode::BLOCK_HIT_MODE, 1, 3, 5}, {GameMode::GREEN_ZONE, 2, 4, 4},
    {GameMode::SOCCER_MODE, 2, 5, 6},
};
constexpr std::array BONUS_FRAMES{Difficulty::EASY, Difficulty::NORMAL, Difficulty::HARD};

constexpr int WON_FRAME = 1;
constexpr int LOST_FRAME = 2;

}  // namespace

PlayerScoreUI::PlayerScoreUI(Container* root, GameResult result, S_GameController* game,
                             SoundManger& sound)
    : MenuScreen(root, sound), result_(result), game_(game) {}

void PlayerScoreUI::init() {
    setMC("Art_UI_Level_Complete");
    sound_.createSound("sound_ui_m");
}

void PlayerScoreUI::initView() {
    mc_->clip("title")->gotoAndStop(isWon() ? WON_FRAME : LOST_FRAME);
    setdata();
    setMode();
}

void PlayerScoreUI::initListener() {
    const Handler goOn{this, &PlayerScoreUI::nextLevelFunc};
    // Both buttons do the same thing, and just one of them shows. After `GAME_WIN` it is the
    // next-level button, though the handler then ends the game.
    addMenuButton("nextLevelBtn", ON_PRESS, goOn)->setVisible(isWon());
    addMenuButton("restartBtn", ON_PRESS, goOn)->setVisible(!isWon());
    addMenuButton("moregamesBtn", ON_PRESS);
    actOnSpace(goOn);
}

void PlayerScoreUI::delView() {
    tweens().killAll();
    MenuScreen::delView();
}

void PlayerScoreUI::setdata() {
    // Level 3 of 10 reads "3 / 10".
    const std::string level =
        concat(std::to_string(game_->currentLevel), " / ", std::to_string(GameModel::levels));
    const Ref<Clip> title = mc_->clip("title");
    for (const auto* name : {"title", "title2", "title3", "title4", "title5", "title6"}) {
        // Labels that are not found are passed over, so the title clip need not hold all six at
        // once.
        if (const auto label = title->find<NewTransText>(name)) {
            label->fillIn({"[X]/[X]"}, level);
        }
    }
}

void PlayerScoreUI::setMode() {
    const Ref<Clip> points = mc_->clip("points");
    for (const ModeFrames& frames : MODE_FRAMES) {
        if (frames.mode == GameModel::gameMode) {
            // The outer clip moves first, so that its children are looked up on the frame that
            // will show. Green zone, for example, takes points frame 2, picture 4 and caption 4.
            points->gotoAndStop(frames.points);
            points->clip("modePic")->gotoAndStop(frames.picture);
            points->clip("text_mode")->gotoAndStop(frames.caption);
        }
    }
    points->clip("bonus_txt")->gotoAndStop(frameFor(GameModel::difficulty, BONUS_FRAMES));
}

// The two results that finish the game go to `gameOver`. Of the others, `LEVEL_RESTART` passes
// true to play the level again, and a won level passes false.
void PlayerScoreUI::nextLevelFunc() {
    if (result_ == GameResult::GAME_WIN || result_ == GameResult::GAME_OVER) {
        UIManager::instance()->gameOver(result_);
    } else {
        UIManager::instance()->gameReStart(result_ == GameResult::LEVEL_RESTART);
    }
}

}  // namespace fuselo
