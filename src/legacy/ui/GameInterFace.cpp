/*
 * Shows the figures of a running level and passes pause requests to the root. initView finds the
 * named parts in the art and fills slots_, on which the listeners, the starting values and the
 * setters rely, so it has to run before them. Slots are addressed by their place in slots_, not by
 * character, and an index outside it throws. Blinking is done by handlers that swap a text colour
 * on each call.
 */
#include "legacy/ui/GameInterFace.h"

#include <algorithm>

#include "foundation/GameConfig.h"
#include "foundation/GameModel.h"
#include "foundation/RootConstants.h"
#include "foundation/data/GameMode.h"
#include "foundation/data/StringConstData.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/GameEngine.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/display/Picture.h"
#include "platform/display/TextField.h"
#include "platform/input/InputEvents.h"
#include "widgets/SoundManger.h"
#include "widgets/UIEvent.h"

namespace fuselo::legacy {
namespace {

constexpr Rgb RED = 0xFF0000;
constexpr Rgb WHITE = 0xFFFFFF;
constexpr Rgb RESTING_COLOR = 0x653A12;

/// The sign beside a slot's score.
enum FaceFrame { KILL_FACE = 1, FLAG_FACE, COIN_FACE, PLAIN_FACE };

struct ModeLook {
    std::string_view mode;
    FaceFrame face;
    std::string_view suffix;
};

/// A mode that is not listed keeps the first face and has no suffix.
constexpr ModeLook MODE_LOOKS[] = {
    {GameMode::ARCADE_MODE, PLAIN_FACE, ""}, {GameMode::KILL_MODE, KILL_FACE, "/10"},
    {GameMode::PAC_MAN_MODE, COIN_FACE, ""}, {GameMode::GREEN_ZONE, FLAG_FACE, "/10"},
    {GameMode::SOCCER_MODE, PLAIN_FACE, ""}, {GameMode::BLOCK_HIT_MODE, COIN_FACE, "/10"},
    {GameMode::COLLECT_MODE, COIN_FACE, ""}, {GameMode::PAINTING_MODE, PLAIN_FACE, ""},
    {GameMode::SPEED_MODE, FLAG_FACE, ""}};

// Walks the whole tree below the container. A clip is stopped and then searched as well; children
// that are no containers are skipped.
void stopTimelines(Container& container) {
    if (auto* clip = dynamic_cast<Clip*>(&container)) {
        clip->stop();
    }
    for (const auto& child : container.children()) {
        if (auto* inner = dynamic_cast<Container*>(child.get())) {
            stopTimelines(*inner);
        }
    }
}

void blink(TextField& field) {
    // Any colour but red becomes red, so a field in its resting colour turns red first and then
    // alternates with white.
    field.setTextColor(field.textColor() == RED ? WHITE : RED);
}

/// The characters of the four slots. An empty slot borrows the panel of one that does not play.
std::array<int, 4> panelIds() {
    std::array ids{GameModel::P1Robot, GameModel::P2Robot, GameModel::P3Robot, GameModel::P4Robot};
    for (int& id : ids) {
        // Spares are tried upwards from 0 until one is unused. {2, -1, 0, -1} gives 1 to the
        // second slot and, as 1 is then taken, 3 to the fourth: {2, 1, 0, 3}.
        for (int spare = 0; id < 0; ++spare) {
            id = std::ranges::count(ids, spare) == 0 ? spare : id;
        }
    }
    return ids;
}

}  // namespace

GameInterFace::GameInterFace(Container* root, Game* game, SoundManger* soundManager)
    : AbstractUI(root), game_(game), soundManager_(soundManager) {}

void GameInterFace::init() {
    setMC("UI_interface");
    stopTimelines(*mc_);
    // At index 0 the panel lies behind the root's other children.
    root_->setChildIndex(mc_, 0);
}

void GameInterFace::initView() {
    for (const std::string_view name : {"currentLevel", "totalLevel", "time"}) {
        mc_->field(name)->setMouseEnabled(false);
    }
    currentLevel_ = mc_->field("currentLevel");
    time_ = mc_->field("time");
    pauseBtn_ = mc_->clip("pause");
    addButton(pauseBtn_);

    // The robot panels are hidden first, and addSlot shows those in use again.
    for (int id = 0; id < GameConfig::TOTAL_ROBOT; ++id) {
        mc_->child("robotUI" + std::to_string(id))->setVisible(false);
    }
    const auto ids = panelIds();
    for (int slot = 0; slot < GameModel::totalRobotsCount(); ++slot) {
        addSlot(ids.at(slot));
    }
    showMode();
}

void GameInterFace::addSlot(int robotId) {
    const std::string id = std::to_string(robotId);
    const auto panel = mc_->clip("robotUI" + id);
    panel->setVisible(true);
    // slots_ has not grown yet, so its size is the index of the slot being added and picks its
    // place on the screen.
    panel->setPosition(GameConfig::ROBOT_UI_X[slots_.size()],
                       GameConfig::ROBOT_UI_Y[slots_.size()]);

    const auto inner = panel->clip("interfaceMc" + id);
    inner->setMouseEnabled(false);
    inner->setMouseChildren(false);
    const auto score = inner->field("scoreTf");
    // The blink handler captures the score field and not the slot, since slots_ may move its
    // elements as it grows.
    slots_.push_back({.panel = panel,
                      .face = inner->clip("faceMc"),
                      .life = inner->field("lifeTf"),
                      .bomb = inner->field("bombTf"),
                      .power = inner->field("powerTf"),
                      .speed = inner->field("speedTf"),
                      .score = score,
                      .blink = {this, [score] { blink(*score); }}});
}

void GameInterFace::showMode() {
    const auto* look = std::ranges::find(MODE_LOOKS, GameModel::gameMode, &ModeLook::mode);
    if (look == std::end(MODE_LOOKS)) {
        return;
    }
    scoreStr = look->suffix;
    // The slots must have been added by now, or their faces are not set.
    for (const Slot& slot : slots_) {
        slot.face->gotoAndStop(look->face);
    }
}

void GameInterFace::initListener() {
    // This press listener is separate from the click listener of pauseSet, and disablePauseButton
    // leaves it in place.
    if (GameModel::gameMode != GameMode::SPEED_MODE) {
        pauseBtn_->addEventListener(MouseEvent::MOUSE_DOWN, {this, &GameInterFace::askForPause});
    }
    addEventListener(StringConstData::TIME_COUNT_DOWN, {this, &GameInterFace::startClockWarning});
}

void GameInterFace::delListener() {
    pauseBtn_->removeEventListenersOf(this);
    removeEventListenersOf(this);
}

void GameInterFace::initData() {
    setCurrentLevel(1);
    mc_->field("totalLevel")->setText(std::to_string(GameModel::levels));
    for (int index = 0; index < std::ssize(slots_); ++index) {
        const Slot& slot = slots_[index];
        for (const auto& field : {slot.life, slot.bomb, slot.power, slot.speed, slot.score}) {
            field->setText("--");
        }
        // People take the first slots: with a playerCount of 2, slots 0 and 1 show frames 2 and 3,
        // and the rest show frame 1.
        const bool isHuman = index < GameModel::playerCount;
        slot.panel->gotoAndStop(isHuman ? FIRST_PLAYER_FRAME + index : COMPUTER_FRAME);
    }
    freezeFrame();
}

/// The decorative frame never changes, so one picture stands for it.
void GameInterFace::freezeFrame() {
    const auto frame = mc_->child("gameFrame");
    const auto bitmap = create<Bitmap>(RootConstants::STAGE_WIGHT, RootConstants::STAGE_HEIGHT);
    bitmap->draw(frame);
    const auto picture = bitmaps.emplace_back(create<Picture>(bitmap));
    picture->setPosition(frame->position());
    mc_->removeChild(frame);
    // Index 0 keeps the picture behind the panel's other parts.
    mc_->addChildAt(picture, 0);
}

void GameInterFace::setTime(std::string_view text) {
    time_->setText(text);
}

void GameInterFace::setCurrentLevel(int level) {
    currentLevel_->setText(std::to_string(level));
}

void GameInterFace::setLife(int slot, int lives) {
    slots_.at(slot).life->setText(std::to_string(lives));
}

void GameInterFace::setBomb(int slot, int count) {
    slots_.at(slot).bomb->setText(std::to_string(count));
}

void GameInterFace::setPower(int slot, int power) {
    slots_.at(slot).power->setText(std::to_string(power));
}

void GameInterFace::setSpeed(int slot, int level) {
    slots_.at(slot).speed->setText(std::to_string(level));
}

void GameInterFace::setScore(int slot, int score) {
    // The face stays plain after this, as a later score does not set it back.
    if (score == NO_SCORE) {
        setCoinNum(slot, "");
        slots_.at(slot).face->gotoAndStop(PLAIN_FACE);
    } else {
        // In the kill mode a score of 7 is written as 7/10.
        setCoinNum(slot, std::to_string(score) + scoreStr);
    }
}

void GameInterFace::setCoinNum(int slot, std::string_view text) {
    slots_.at(slot).score->setText(text);
}

void GameInterFace::defaultCol(int slot) {
    // Ends a blink cleanly, whichever of its two colours it stopped on.
    slots_.at(slot).score->setTextColor(RESTING_COLOR);
}

std::vector<Ref<Clip>> GameInterFace::uiArr() const {
    // The list is new but the clips are the same: a change to a clip shows on the panel, a change
    // to the list leaves slots_ alone.
    std::vector<Ref<Clip>> panels;
    for (const Slot& slot : slots_) {
        panels.push_back(slot.panel);
    }
    return panels;
}

void GameInterFace::pauseSet() {
    pauseBtn_->addEventListener(MouseEvent::CLICK, {this, &GameInterFace::askForPause});
}

void GameInterFace::disablePauseButton() {
    pauseBtn_->removeEventListener(MouseEvent::CLICK, {this, &GameInterFace::askForPause});
}

void GameInterFace::disableMouse() {
    mc_->setMouseEnabled(false);
    mc_->setMouseChildren(false);
}

void GameInterFace::askForPause() {
    root_->dispatchEvent(UIEvent::PAUSE);
    soundManager_->menuPress();
}

void GameInterFace::startClockWarning() {
    // Dropping the listener makes this run once. A second blink handler would swap the colour
    // straight back.
    removeEventListener(StringConstData::TIME_COUNT_DOWN,
                        {this, &GameInterFace::startClockWarning});
    game_->gameEngine->addTweenHandler({this, &GameInterFace::blinkClock});
}

void GameInterFace::blinkClock() {
    blink(*time_);
}

}  // namespace fuselo::legacy
