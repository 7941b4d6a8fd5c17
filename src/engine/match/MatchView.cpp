/*
 * Connects a match to the screen, the keyboard and the pause screen. init() creates the controller
 * and starts the game; displayInit() makes the layers that gameStart(), sortChildrens() and
 * dispose() use without a check, and gameStart() attaches the frame event that drives the engine.
 * gameOver() takes a level's listeners, panel and overlay away, while controller_ is kept.
 * pauseScreen_ doubles as the mark that the match is paused.
 */
#include "engine/match/MatchView.h"

#include <cmath>
#include <utility>

#include "engine/commands/S_ScreenShockCommand.h"
#include "engine/gameEngine/S_AbstractPlayer.h"
#include "engine/gameEngine/robot/S_AbstractRobot.h"
#include "engine/match/MatchScreens.h"
#include "engine/match/S_GameController.h"
#include "engine/match/S_GameInterface.h"
#include "foundation/GameConfig.h"
#include "foundation/GameModel.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/skeleton/WorldClock.h"
#include "widgets/SoundManger.h"
#include "widgets/UIEvent.h"

namespace fuselo {

namespace {

constexpr int PAUSE_KEY = 'P';

/// Lower on the screen is in front, then further right. Less than a pixel counts as level, so the
/// order is not transitive.
bool isBehind(const DisplayObject& a, const DisplayObject& b) {
    // At heights 10, 10.6 and 11.2 each neighbouring pair counts as level, yet the first is behind
    // the last. std::sort needs a consistent order and cannot take this comparison.
    const double lower = std::trunc(a.y() - b.y());
    return (lower != 0 ? lower : std::trunc(a.x() - b.x())) < 0;
}

Container& uiContainer() {
    return *MatchScreens::current().uiContainer();
}

}  // namespace

void MatchView::init() {
    setPosition(GameConfig::GAME_STAGE_X, GameConfig::GAME_STAGE_Y);
    setScale(SCALE);
    controller_ = create<S_GameController>(this);
    // controller_ must be set before gameInit(), so that view calls made from there can use it.
    controller_->gameInit();
}

AbstractUI* MatchView::pauseHelp() const {
    return pauseScreen_.get();
}

S_GameInterface* MatchView::gameInterface() const {
    return panel_.get();
}

void MatchView::setEndCartoon(Ref<EndOverlay> overlay) {
    // The overlay lets go of itself this way, just before it calls back.
    if (auto previous = std::exchange(endCartoon_, std::move(overlay))) {
        // Releasing the last reference here could destroy the overlay while its own method is
        // still running.
        freeAfterTurn(std::move(previous));
    }
}

void MatchView::displayInit() {
    background_ = create<SpriteProxy>();
    floor_ = create<SpriteProxy>();
    floor_->setName("floor");
    floor_->setY(FLOOR_Y);
    Container* layers = prepareLayers();
    layers->addChildAt(background_, 0);
    layers->addChildAt(floor_, 1);
    panel_ = AbstractUI::open<S_GameInterface>(&uiContainer(), controller_.get());
}

void MatchView::gameStart() {
    // A repeated call finds isNight_ set and does not begin the night twice. Without night mode
    // the flag is left false, so gameOver() skips endNight().
    if (GameModel::nightMode && !std::exchange(isNight_, true)) {
        beginNight();
        followRobot();
        controller_->gameEngine->addEngineHandler({this, &MatchView::followRobot});
    }
    uiContainer().addEventListener(UIEvent::PAUSE, {this, &MatchView::gamePause});
    theStage().addEventListener(KeyboardEvent::KEY_DOWN, {this, &MatchView::keyDown});
    addEventListener(Event::ENTER_FRAME, {this, &MatchView::runFrame});
    controller_->gameEngine->addTweenHandler({this, &MatchView::sortChildrens});
    sortChildrens();
    worldClock().advanceTime(-1);
}

void MatchView::runFrame() {
    controller_->gameEngine->enterFrameHandler();
}

void MatchView::followRobot() {
    // There is one light, so with several robots it ends on that of the last player in the list.
    for (const S_AbstractPlayer* player : controller_->personalPlayers) {
        if (player->robot) {
            moveLight(*player->robot->view);
        }
    }
}

void MatchView::keyDown(KeyboardEvent& event) {
    if (!panel_ || pauseScreen_) {
        return;
    }
    if (event.keyCode == PAUSE_KEY && !controller_->isGameOver) {
        panel_->pauseGame();
    } else {
        developerKey(event);
    }
}

void MatchView::sortChildrens() {
    floor_->sortChildren(isBehind);
}

void MatchView::screenShock(int count, std::string_view axis, double amplitude) {
    if (!shake_) {
        // shake_ is a bare pointer and the mark of a running shake. The end handler has to clear
        // it, or later shakes would be ignored and gameOver() would dispose a finished command.
        shake_ =
            controller_->make<S_ScreenShockCommand>(controller_.get(), this, count, axis, amplitude,
                                                    Handler(this, [this] { shake_ = nullptr; }));
    }
}

void MatchView::gamePause() {
    if (pauseScreen_) {
        return;
    }
    SoundManger::getInstance().pauseGameMusic();
    if (endCartoon_) {
        endCartoon_->pause();
    }
    pauseScreen_ = MatchScreens::current().openPauseScreen();
    pauseScreen_->addEventListener(UIEvent::RESUME, {this, &MatchView::gameResume});
    pauseScreen_->addEventListener(UIEvent::MAIN_MENU, {this, &MatchView::leaveForMainMenu});
    controller_->gamePause();
}

void MatchView::gameResume() {
    // While the overlay covers a decided level, the controller is not resumed.
    if (endCartoon_) {
        endCartoon_->resume();
    } else {
        controller_->gameResume();
    }
    closePauseScreen();
    SoundManger::getInstance().restartGameMusic();
}

void MatchView::closePauseScreen() {
    // The member is cleared first, so a second call does nothing, as when gameOver() follows
    // leaveForMainMenu().
    if (const auto screen = std::exchange(pauseScreen_, nullptr)) {
        screen->removeEventListenersOf(this);
        screen->destroy();
    }
}

void MatchView::leaveForMainMenu() {
    closePauseScreen();
    SoundManger::getInstance().nullGameMusic();
    controller_->gameOver();
    uiContainer().dispatchEvent(UIEvent::MAIN_MENU);
}

void MatchView::gameStop() {
    if (panel_) {
        panel_->disablePauseButton();
    }
}

void MatchView::gameOver() {
    uiContainer().removeEventListenersOf(this);
    theStage().removeEventListenersOf(this);
    removeEventListener(Event::ENTER_FRAME, {this, &MatchView::runFrame});
    if (shake_) {
        shake_->dispose();
    }
    if (std::exchange(isNight_, false)) {
        endNight();
    }
    removeChildren();
    if (const auto panel = std::exchange(panel_, nullptr)) {
        panel->destroy();
    }
    closePauseScreen();
    if (endCartoon_) {
        endCartoon_->dispose();
        // dispose() does not call back, so the reference is dropped here.
        setEndCartoon(nullptr);
    }
}

void MatchView::dispose() {
    floor_->removeChildren();
    background_->removeChildren();
    // The game's objects are freed at the end of this turn, and may name the view until then.
    freeAfterTurn(share(this));
    // The reference taken above must come first, since the parent may hold the last one.
    removeFromParent();
}

}  // namespace fuselo
