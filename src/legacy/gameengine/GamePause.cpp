// The part of `Game` that starts, pauses and times a level.

#include "engine/match/MatchScreens.h"
#include "foundation/GameModel.h"
#include "foundation/data/GameMode.h"
#include "foundation/data/StringConstData.h"
#include "legacy/gameengine/AbstractRobot.h"
#include "legacy/gameengine/Game.h"
#include "legacy/gameengine/GameEngine.h"
#include "legacy/gameengine/RobotController.h"
#include "legacy/gameengine/gameMode/IGameMode.h"
#include "legacy/ui/GameInterFace.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "widgets/SoundManger.h"
#include "widgets/UIEvent.h"

namespace fuselo::legacy {
namespace {

constexpr int PAUSE_KEY = 'P';
constexpr int WARNING_SECONDS = 10;

}  // namespace

void Game::initEvent() {
    uiManager->uiContainer()->addEventListener(UIEvent::PAUSE, {this, &Game::gamePause});
    stage->addEventListener(KeyboardEvent::KEY_DOWN, {this, &Game::onKeyDownHandler});
    stage->addEventListener(Event::DEACTIVATE, {this, &Game::gameDeactivate});
    stage->addEventListener(Event::ACTIVATE, {this, &Game::gameActive});
}

void Game::delEvent() {
    uiManager->uiContainer()->removeEventListenersOf(this);
    stage->removeEventListenersOf(this);
}

void Game::gameStartHandler() {
    soundManager().createGameMusic();
    gameStarted_ = true;
    const bool isRace = gameMode == GameMode::SPEED_MODE;
    if (isRace) {
        interFace()->pauseSet();
    }
    // A pause screen opened before the start keeps the level still. `gameStarted_` is already true
    // by now, so the later `gameResume` starts the engine and the music.
    if (isPaused()) {
        holdPlay();
        return;
    }
    gameEngine->start();
    // Focus was lost while the level was loading. The race runs on under the light pause screen;
    // other modes stop in full.
    if (gameDeactive_ && isRace) {
        notInGameDeactived();
    } else if (gameDeactive_) {
        gamePause();
    }
}

void Game::onKeyDownHandler(KeyboardEvent& event) {
    if (event.keyCode == PAUSE_KEY) {
        gamePause();
    }
}

void Game::gamePause() {
    // Pause events may repeat, or arrive between levels when there is no engine to stop.
    if (isPaused() || !gameEngine) {
        return;
    }
    openPauseScreen({this, &Game::gameResume});
    gameMainContainer->setVisible(false);
    holdPlay();
}

void Game::holdPlay() {
    gameEngine->stop();
    for (AbstractRobot* robot : std::vector(robots)) {
        robot->controller->robotPause();
    }
    soundManager().pauseGameMusic();
}

void Game::gameResume() {
    if (!gameEngine) {
        return;
    }
    gameMainContainer->setVisible(true);
    closePauseScreen();
    stage->setFocus(bgContainer);
    for (AbstractRobot* robot : std::vector(robots)) {
        robot->controller->robotResume();
    }
    // Before the start the engine stays stopped here, and `gameStartHandler` starts it together
    // with the music.
    if (gameStarted_) {
        gameEngine->start();
        soundManager().restartGameMusic();
    }
}

void Game::gameDeactivate() {
    if (gameOver) {
        return;
    }
    // While loading, the loss of focus is only noted, for `gameStartHandler` to act on. Between
    // loading and start the light screen is enough, because the engine is not running yet.
    if (!gameLoaded_) {
        gameDeactive_ = true;
    } else if (gameStarted_) {
        gamePause();
    } else {
        notInGameDeactived();
    }
}

/// The light pause: a screen over a match that stays in view.
void Game::notInGameDeactived() {
    if (!isPaused()) {
        openPauseScreen({this, &Game::gameResumeNotIngame});
        soundManager().pauseGameMusic();
    }
}

void Game::gameResumeNotIngame() {
    // The engine stands still if the level has not started, or if `gameStartHandler` found this
    // screen open and held the play. Both need the full `gameResume`; a race that ran on
    // underneath needs just its screen closed.
    const bool startWasHeld = gameEngine->pauseGame && !gameOver;
    if (startWasHeld) {
        gameResume();
        return;
    }
    closePauseScreen();
    stage->setFocus(bgContainer);
    soundManager().restartGameMusic();
}

void Game::openPauseScreen(const Handler& onResume) {
    pauseHelp_ = uiManager->openPauseScreen();
    pauseHelp_->addEventListener(UIEvent::RESUME, {this, onResume});
    pauseHelp_->addEventListener(UIEvent::MAIN_MENU, {this, &Game::mainMenu});
}

void Game::closePauseScreen() {
    // `pauseHelp_` is emptied first, so `isPaused` is already false while the screen is being
    // destroyed.
    if (const auto screen = std::exchange(pauseHelp_, nullptr)) {
        screen->removeEventListenersOf(this);
        screen->destroy();
    }
}

void Game::mainMenu() {
    closePauseScreen();
    soundManager().nullGameMusic();
    clearPlayerScore();
    overInit();
    uiManager->uiContainer()->dispatchEvent(UIEvent::MAIN_MENU);
}

/// Counts one second whenever the wall clock's second has changed, however far.
void Game::countTime() {
    const int second = wallClockSecond();
    // An empty `pastSecond_` equals no second, so the first call counts at once. Going from second
    // 5 to second 40 adds just 1.
    if (second == pastSecond_) {
        return;
    }
    pastSecond_ = second;
    GameModel::time = ++pastTime;

    const int secondsLeft = gameTime - pastTime;
    interFace()->setTime(std::to_string(secondsLeft));
    // With a `gameTime` of 120 the warning is first sent at a `pastTime` of 111, when 9 seconds
    // are left.
    if (secondsLeft < WARNING_SECONDS) {
        interFace()->dispatchEvent(StringConstData::TIME_COUNT_DOWN);
    }
    if (secondsLeft <= 0) {
        interFace()->dispatchEvent(StringConstData::OVER_TIME_COUNT_DOWN);
        interFace()->disableMouse();
        // Emptying the lists first keeps the level from stepping on once the mode has been told
        // that time is up.
        gameEngine->dispose();
        modeController->timeOut();
    }
    modeController->timePassed(pastTime);
}

}  // namespace fuselo::legacy
