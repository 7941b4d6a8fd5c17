/*
 * Fills and animates the panel of a level. The set-up hides all robot clips, then shows and places
 * one for each player in the match, and the setters write into these by slot number. Flashing is
 * done by handlers in the scheduler's tween list, so it stops with the level's clock. The clock's
 * first countdown signal starts the time flashing and makes the panel listen for the end of time.
 */
#include "engine/match/S_GameInterface.h"

#include "engine/match/S_GameController.h"
#include "foundation/GameConfig.h"
#include "foundation/GameModel.h"
#include "foundation/data/GameMode.h"
#include "foundation/data/StringConstData.h"
#include "platform/input/InputEvents.h"
#include "widgets/Button.h"
#include "widgets/SoundManger.h"
#include "widgets/UIEvent.h"

namespace fuselo {

namespace {

constexpr Rgb RED = 0xFF0000;
constexpr Rgb WHITE = 0xFFFFFF;
constexpr Rgb SCORE_BROWN = 0x653A12;
constexpr double SLOT_SHIFT_X = -5;
constexpr int PLAIN_FACE_FRAME = 4;
constexpr std::string_view NO_FIGURE = "--";

/// The sign beside a score, and the text after it.
struct ScoreStyle {
    std::string_view mode;
    int faceFrame;
    std::string_view suffix;
};

// Finds the style by a plain search. In `KILL_MODE` a score of 3 reads "3/10"; a mode that is not
// in the table gets the plain face and "--" as its suffix.
ScoreStyle scoreStyleOf(std::string_view mode) {
    constexpr ScoreStyle STYLES[] = {
        {GameMode::KILL_MODE, 1, "/10"},
        {GameMode::GREEN_ZONE, 2, "/10"},
        {GameMode::BLOCK_HIT_MODE, 3, "/10"},
        {GameMode::SOCCER_MODE, PLAIN_FACE_FRAME, ""},
    };
    for (const ScoreStyle& style : STYLES) {
        if (style.mode == mode) {
            return style;
        }
    }
    return {mode, PLAIN_FACE_FRAME, NO_FIGURE};
}

// Goes through the whole tree below the container, since stopping a clip here does not cover the
// clips nested in it.
void stopAllClips(Container& container) {
    if (auto* clip = dynamic_cast<Clip*>(&container)) {
        clip->stop();
    }
    for (const auto& child : container.children()) {
        if (auto* inner = dynamic_cast<Container*>(child.get())) {
            stopAllClips(*inner);
        }
    }
}

// Any colour but red turns red, and red turns white. A brown score therefore goes red, white, red
// and does not return to brown by itself.
void flash(TextField& field) {
    field.setTextColor(field.textColor() == RED ? WHITE : RED);
}

std::string slotName(int robotId) {
    return "robotUI" + std::to_string(robotId);
}

}  // namespace

S_GameInterface::S_GameInterface(Container* root, S_GameController* game)
    : AbstractUI(root), game_(game) {}

void S_GameInterface::init() {
    setMC("Art_UI_Interface");
    stopAllClips(*mc_);
    // Index 0 puts the panel behind the other children of the root.
    root_->setChildIndex(mc_, 0);
}

void S_GameInterface::initView() {
    currentLevel_ = mc_->field("currentLevel");
    time_ = mc_->field("time");
    for (const auto& field : {currentLevel_, time_, mc_->field("totalLevel")}) {
        field->setMouseEnabled(false);
    }
    pauseBtn_ = addButton(mc_->clip("pauseBtn"));

    // Hides every robot's clip first, so that only those of robots in this match appear.
    for (int robotId = 0; robotId < GameConfig::TOTAL_ROBOT; ++robotId) {
        mc_->child(slotName(robotId))->setVisible(false);
    }
    const std::array robotIds{GameModel::P1Robot, GameModel::P2Robot, GameModel::P3Robot,
                              GameModel::P4Robot};
    for (int slot = 0; slot < GameModel::totalRobotsCount(); ++slot) {
        // The order of these calls sets the slot numbers, which must agree with the players'
        // `uiID`.
        addSlot(robotIds.at(slot));
    }
    scoreSuffix_ = scoreStyleOf(game_->gameMode).suffix;
}

void S_GameInterface::addSlot(int robotId) {
    // The size before adding is the new slot. The robot picks the clip and the slot picks the
    // place: robot 3 in slot 0 shows "robotUI3" at the first position, moved 5 to the left.
    const int slot = static_cast<int>(uiArr_.size());
    const auto clip = mc_->clip(slotName(robotId));
    clip->setVisible(true);
    clip->setPosition(GameConfig::ROBOT_UI_X[slot] + SLOT_SHIFT_X, GameConfig::ROBOT_UI_Y[slot]);
    uiArr_.push_back(clip);

    const auto figures = clip->clip("interfaceMc");
    figures->setMouseEnabled(false);
    figures->setMouseChildren(false);
    figures->setVisible(true);
    figures->clip("faceMc")->gotoAndStop(scoreStyleOf(game_->gameMode).faceFrame);
    figures_.push_back(figures);
    // Must follow the `push_back` above, as `figure` looks the slot up in `figures_` and would
    // throw. The handler is kept so that the very same one can be taken off the scheduler later.
    scoreFlashes_.emplace_back(this, [score = figure(slot, "scoreTf")] { flash(*score); });
}

void S_GameInterface::initListener() {
    pauseBtn_->addEventListener(MouseEvent::CLICK, {this, &S_GameInterface::pauseHandler});
    addEventListener(StringConstData::TIME_COUNT_DOWN, {this, &S_GameInterface::startCountDown});
}

void S_GameInterface::initData() {
    // Stands only until the controller's `gameStart` sets the real level.
    setCurrentLevel(1);
    mc_->field("totalLevel")->setText(std::to_string(GameModel::levels));
    for (const auto& figures : figures_) {
        for (const char* name : {"lifeTf", "bombTf", "powerTf", "speedTf", "scoreTf"}) {
            figures->field(name)->setText(NO_FIGURE);
        }
    }
    markHumanSlots();
}

void S_GameInterface::delListener() {
    pauseBtn_->removeEventListener(MouseEvent::CLICK, {this, &S_GameInterface::pauseHandler});
    // Takes off the clock's listeners, whichever of the two is on at the time.
    removeAllEventListeners();
}

// Throws for a slot that was not added.
Ref<TextField> S_GameInterface::figure(int slot, std::string_view name) const {
    return figures_.at(slot)->field(name);
}

// Also runs when time is up, and then puts the humans' clips back to their own frames whatever
// they showed before.
void S_GameInterface::markHumanSlots() {
    uiArr_[0]->gotoAndStop(PLAYER_ONE_FRAME);
    if (GameModel::playerCount > 1) {
        uiArr_[1]->gotoAndStop(PLAYER_TWO_FRAME);
    }
}

void S_GameInterface::setCurrentLevel(int level) {
    currentLevel_->setText(std::to_string(level));
}

void S_GameInterface::setTime(std::string_view text) {
    time_->setText(text);
}

void S_GameInterface::setLife(int slot, int lives) {
    figure(slot, "lifeTf")->setText(std::to_string(lives));
}

void S_GameInterface::setBomb(int slot, int bombs) {
    figure(slot, "bombTf")->setText(std::to_string(bombs));
}

void S_GameInterface::setPower(int slot, int power) {
    figure(slot, "powerTf")->setText(std::to_string(power));
}

void S_GameInterface::setSpeed(int slot, int speed) {
    figure(slot, "speedTf")->setText(std::to_string(speed));
}

void S_GameInterface::setScore(int slot, int score) {
    // No score means an empty text without the suffix, and the plain face.
    if (score == -1) {
        figure(slot, "scoreTf")->setText("");
        figures_[slot]->clip("faceMc")->gotoAndStop(PLAIN_FACE_FRAME);
    } else {
        figure(slot, "scoreTf")->setText(std::to_string(score) + scoreSuffix_);
    }
}

const Handler& S_GameInterface::changeCol(int slot) const {
    return scoreFlashes_.at(slot);
}

void S_GameInterface::defaultCol(int slot) {
    figure(slot, "scoreTf")->setTextColor(SCORE_BROWN);
}

void S_GameInterface::removeCol(int slot) {
    // The handler goes first; left in the list, it would turn the white score red again.
    game_->gameEngine->removeTweenHandler(changeCol(slot));
    figure(slot, "scoreTf")->setTextColor(WHITE);
}

void S_GameInterface::pauseHandler() {
    // A click after the level is decided does nothing. This check belongs to the button alone: a
    // direct call of `pauseGame` skips it.
    if (!game_->isGameOver) {
        pauseGame();
    }
}

void S_GameInterface::pauseGame() {
    if (allowPause_) {
        // The panel stops nothing itself; it only sends the request to whoever listens on the
        // root.
        root_->dispatchEvent(UIEvent::PAUSE);
        SoundManger::getInstance().menuPress();
    }
}

void S_GameInterface::startCountDown() {
    // The clock repeats its signal every second, so the listener is removed to let the flashing be
    // set up only once.
    removeEventListener(StringConstData::TIME_COUNT_DOWN, {this, &S_GameInterface::startCountDown});
    addEventListener(StringConstData::OVER_TIME_COUNT_DOWN,
                     {this, &S_GameInterface::markHumanSlots});
    // The panel does not take this handler off again. It goes when the scheduler's lists are
    // cleared, in `gameStop` or `gameOver`.
    game_->gameEngine->addTweenHandler({this, &S_GameInterface::flashTime});
}

void S_GameInterface::flashTime() {
    flash(*time_);
}

}  // namespace fuselo
